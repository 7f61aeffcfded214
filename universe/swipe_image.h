#pragma once
// Turns a press and release over its image into a swipe: horizontal when the pointer moved more than
// LENGHT_SWIPE screen units sideways (true: to the left), else vertical past the same length (true:
// down); a shorter movement is a tap and raises nothing. Scene content binds the two notifications.
//
//   "eventHorizontal": {"calls": [{"target": 40, "method": "OnSwipeHorizontal", "passValue": true}]}
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/bound_event.h"
#include "engine/ui/event_handlers.h"

using SwipeEvent = engine::BoundEvent<bool>;

class SwipeImage : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  static constexpr float LENGHT_SWIPE = 100;

  SwipeImage() { wantsUpdate = false; }

  engine::Vec2 Start{0, 0};
  engine::Vec2 End{0, 0};
  SwipeEvent eventHorizontal;
  SwipeEvent eventVertical;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void SetSwipe(engine::Vec2 a, engine::Vec2 b);
};
