#pragma once
// Press feedback for a button: the object takes `pressedScale` while pressed and its own scale again when
// released. OnPress and OnRelease are bound to the button's pointer down and up (an EventTrigger).
#include "engine/core/component.h"
#include "engine/core/math.h"

class ButtonEventControl : public engine::Component {
 public:
  ButtonEventControl() { wantsUpdate = false; }
  engine::Vec3 pressedScale{0.9f, 0.9f, 0.9f};
  engine::Vec3 startScale{1, 1, 1};  // taken at creation

  void OnPress();
  void OnRelease();
  void Awake() override;
};
