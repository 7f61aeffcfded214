#pragma once
// Privacy consent: events raised from the plugin's policy replies and queries forwarded to the bridge.
//
//   Policy::Ready.Add(this, &PrivacyButton::OnPolicyReady);
//   std::string url = Policy::GetPrivacyUrl();   // "" until the plugin knows it
#include <string>

#include "engine/core/event.h"

struct Policy {
  inline static engine::Event<> Ready;
  inline static engine::Event<> Shown;
  inline static engine::Event<const std::string&> Error;     // (type)
  inline static engine::Event<const std::string&> Accepted;  // (type)
  inline static engine::Event<const std::string&> Revoked;   // (type)
  inline static engine::Event<> Unknown;

  static bool IsReady();
  static void ShowPolicyContent();
  static void ShowRegisterPolicyContent();
  static std::string GetRegisterText();
  static std::string GetPrivacyUrl();
  static std::string GetEulaUrl();
  static std::string GetTosUrl();
  static void StartGDPR();
  static bool IsPolicyShown();
  static bool IsBasePolicyRequired();
  static bool IsRegisterPolicyRequired();
  static bool IsBasePolicyAccepted();
  static bool IsRegisterPolicyAccepted();
  static bool IsRegisterPolicyRevoked();
  static std::string GetPolicyError();

  static void ResetForTests();
};
