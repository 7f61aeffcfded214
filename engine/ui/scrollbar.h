#pragma once
// A scroll bar: the handle's length is `size` (0..1 of the track) and its place is `value` (0..1).
// Dragging the handle, or pressing the track, changes the value.
#include "engine/ui/bound_event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float value = 0;   // write through SetValue to notify
  float size = 0.2f;
  int numberOfSteps = 0;
  BoundEvent<float> onValueChanged;

  void SetValue(float v);
  void SetValueWithoutNotify(float v);

  void OnEnable() override;
  void Update() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

 private:
  void Set(float v, bool notify);
  int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
  bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  void UpdateVisuals();
  void MoveTo(Vec2 screen, float grabOffset);
  float grabOffset_ = 0;  // where the handle was taken, from its centre, in track units
};

}  // namespace engine
