#pragma once
// The native plugin's privacy and terms calls, declared once for the two fronts that offer them: the
// bridge (NativeBridge::GetPrivacyUrl()) and the consent events (Policy::GetPrivacyUrl()). Each forwards
// to the bridge's implementation in use.
#include <string>

struct PolicyCalls {
  static void ShowPolicyContent();
  static void ShowRegisterPolicyContent();
  static std::string GetPrivacyUrl();
  static std::string GetEulaUrl();
  static std::string GetTosUrl();
  static std::string GetRegisterText();
  static bool IsPolicyReady();
  static void StartGDPR();
  static bool IsPolicyShown();
  static bool IsBasePolicyRequired();
  static bool IsRegisterPolicyRequired();
  static bool IsBasePolicyAccepted();
  static bool IsRegisterPolicyAccepted();
  static bool IsRegisterPolicyRevoked();
  static std::string GetPolicyError();
};
