#include "services/hub/policy.h"

#include "services/bridge/native_bridge.h"

bool Policy::IsReady() { return NativeBridge::IsPolicyReady(); }
void Policy::ShowPolicyContent() { NativeBridge::ShowPolicyContent(); }
void Policy::ShowRegisterPolicyContent() { NativeBridge::ShowRegisterPolicyContent(); }
std::string Policy::GetRegisterText() { return NativeBridge::GetRegisterText(); }
std::string Policy::GetPrivacyUrl() { return NativeBridge::GetPrivacyUrl(); }
std::string Policy::GetEulaUrl() { return NativeBridge::GetEulaUrl(); }
std::string Policy::GetTosUrl() { return NativeBridge::GetTosUrl(); }
void Policy::StartGDPR() { NativeBridge::StartGDPR(); }
bool Policy::IsPolicyShown() { return NativeBridge::IsPolicyShown(); }
bool Policy::IsBasePolicyRequired() { return NativeBridge::IsBasePolicyRequired(); }
bool Policy::IsRegisterPolicyRequired() { return NativeBridge::IsRegisterPolicyRequired(); }
bool Policy::IsBasePolicyAccepted() { return NativeBridge::IsBasePolicyAccepted(); }
bool Policy::IsRegisterPolicyAccepted() { return NativeBridge::IsRegisterPolicyAccepted(); }
bool Policy::IsRegisterPolicyRevoked() { return NativeBridge::IsRegisterPolicyRevoked(); }
std::string Policy::GetPolicyError() { return NativeBridge::GetPolicyError(); }

void Policy::ResetForTests() {
  Ready.Clear();
  Shown.Clear();
  Error.Clear();
  Accepted.Clear();
  Revoked.Clear();
  Unknown.Clear();
}
