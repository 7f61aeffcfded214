#pragma once
// An interface item that, when released, glides into the nearest active slot closer than
// MIN_DISTANCE_LERP (screen units) and is then parented to it. Pressing or dragging it again stops a glide.
//
//   {"type": "DropToSlotLerp"}   // the scene needs a SlotsContainer
#include <vector>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "quests/rect_slot.h"

class DropToSlotLerp : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IDragHandler {
 public:
  static constexpr float MIN_DISTANCE_LERP = 250;

  DropToSlotLerp() { wantsUpdate = false; }

  engine::Ref<engine::RectTransform> target;
  engine::Ref<engine::RectTransform> rectTransform;
  std::vector<engine::Ref<RectSlot>> _allSlots;
  bool _lerping = false;

  void Start() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void StopLerp() { _lerping = false; }

  // The nearest active slot within MIN_DISTANCE_LERP, else the item's own rectangle.
  engine::RectTransform* NearestSlot() const;

 private:
  engine::Coroutine Glide();
};
