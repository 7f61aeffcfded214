#pragma once
// Hold-to-drag for an interface item: once it has been held for MIN_TIME_TO_DRAG seconds (real time), a
// drag moves it with the pointer; releasing resets the hold.
//
//   {"type": "DragDropItem"}   // on a control of the quest scene
#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

class DragDropItem : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IDragHandler {
 public:
  static constexpr float MIN_TIME_TO_DRAG = 1.0f;

  float timeHold = 0;
  bool pressed = false;

  void Update() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
};
