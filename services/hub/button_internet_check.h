#pragma once
// A button that, when pressed without any network (neither carrier data nor a local network), asks
// for the no-connection notice. Needs an engine::Button on the same object.
#include "engine/core/component.h"

class ButtonInternetCheck : public engine::Component {
 public:
  ButtonInternetCheck() { wantsUpdate = false; }
  void Awake() override;
  void OnDestroy() override;
  void OnButtonClicked();

 private:
  bool wired_ = false;
};
