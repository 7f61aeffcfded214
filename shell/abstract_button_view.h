#pragma once
// Base of a component that reacts to a press of the Button on its own object.
//
//   class PlayButton : public AbstractButtonView {
//     void OnButtonClicked() override { Play(); }
//   };
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

class AbstractButtonView : public engine::Component {
 public:
  AbstractButtonView() { wantsUpdate = false; }

  engine::Ref<engine::Button> button;  // found at creation

  virtual void OnButtonClicked() {}

  // Derived classes that add their own Awake or OnDestroy call these first.
  void Awake() override;
  void OnDestroy() override;
};
