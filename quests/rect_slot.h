#pragma once
// A place an interface item can glide into (DropToSlotLerp); it knows its own rectangle.
//
//   {"type": "RectSlot"}   // on each slot object; SlotsContainer gathers them
#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

class RectSlot : public engine::Component {
 public:
  RectSlot() { wantsUpdate = false; }

  engine::Ref<engine::RectTransform> RectTransform;

  void Awake() override;
};
