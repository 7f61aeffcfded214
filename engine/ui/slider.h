#pragma once
// A value in [minValue, maxValue] chosen by pressing or dragging along the slider; the fill and the
// handle follow the value.
//
//   slider->minValue = 0; slider->maxValue = 1;
//   slider->SetValue(0.3f);                        // clamps, notifies onValueChanged when it changed
//   slider->onValueChanged.Add(this, &Volume::OnChanged);
#include "engine/ui/bound_event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  float value = 0;  // write through SetValue to notify
  BoundEvent<float> onValueChanged;

  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  bool OnMoveKey(int dx, int dy) override;
  void OnEnable() override;
  void Update() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

 private:
  void Set(float v, bool notify);
  float ClampValue(float v) const;
  int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
  bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& e);
};

}  // namespace engine
