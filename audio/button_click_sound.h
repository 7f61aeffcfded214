#pragma once
// Plays the scene sound player's click whenever the Button on its own object is pressed; button
// templates carry it, so every copy clicks without a binding to a scene object.
//
//   {"type": "ButtonClickSound"}     // beside the Button in a template
#include "engine/core/component.h"
#include "engine/ui/button.h"

class ButtonClickSound : public engine::Component {
 public:
  ButtonClickSound() { wantsUpdate = false; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClick();
  engine::Ref<engine::Button> button_;
};
