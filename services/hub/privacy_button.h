#pragma once
// A button that opens the privacy policy's address (from the native plugin) in the system browser.
// Hidden until the plugin knows the address; it then appears when the policy becomes ready.
// Needs an engine::Button on the same object.
#include "engine/core/component.h"

class PrivacyButton : public engine::Component {
 public:
  PrivacyButton() { wantsUpdate = false; }
  void Start() override;
  void OnDestroy() override;

 private:
  void OnPolicyReady();
  void ShowAndWire();
  void OnClick();
  bool waiting_ = false;
  bool wired_ = false;
};
