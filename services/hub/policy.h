#pragma once
// Privacy consent: events raised from the plugin's policy replies, and the plugin's policy calls
// (PolicyCalls, forwarded to the bridge).
//
//   Policy::Ready.Add(this, &PrivacyButton::OnPolicyReady);
//   std::string url = Policy::GetPrivacyUrl();   // "" until the plugin knows it
#include <string>

#include "engine/core/event.h"
#include "services/bridge/policy_calls.h"

struct Policy : PolicyCalls {
  inline static engine::Event<> Ready;
  inline static engine::Event<> Shown;
  inline static engine::Event<const std::string&> Error;     // (type)
  inline static engine::Event<const std::string&> Accepted;  // (type)
  inline static engine::Event<const std::string&> Revoked;   // (type)
  inline static engine::Event<> Unknown;

  static bool IsReady() { return IsPolicyReady(); }

  static void ResetForTests();
};
