#include "services/hub/privacy_button.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/native/open_url.h"
#include "engine/ui/button.h"
#include "services/hub/policy.h"

void PrivacyButton::Start() {
  if (!Policy::GetPrivacyUrl().empty()) {
    ShowAndWire();
    return;
  }
  gameObject()->SetActive(false);
  Policy::Ready.Add(this, &PrivacyButton::OnPolicyReady);
  waiting_ = true;
}

void PrivacyButton::OnPolicyReady() {
  Policy::Ready.Remove(this, &PrivacyButton::OnPolicyReady);
  waiting_ = false;
  ShowAndWire();
}

void PrivacyButton::ShowAndWire() {
  gameObject()->SetActive(true);
  if (wired_) return;
  auto* button = GetComponent<engine::Button>();
  if (!button) {
    engine::Debug::LogError("PrivacyButton: no Button on '" + gameObject()->name() + "'");
    return;
  }
  button->onClick.Add(this, &PrivacyButton::OnClick);
  wired_ = true;
}

void PrivacyButton::OnClick() {
  // The address comes from the plugin; OpenURL accepts only web addresses.
  engine::OpenURL(Policy::GetPrivacyUrl());
}

void PrivacyButton::OnDestroy() {
  if (waiting_) Policy::Ready.Remove(this, &PrivacyButton::OnPolicyReady);
  if (wired_)
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Remove(this, &PrivacyButton::OnClick);
}
