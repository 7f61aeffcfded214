#include "services/bridge/native_bridge.h"

#include "services/bridge/android_bridge.h"
#include "services/bridge/bridge_for_platform.h"
#include "services/bridge/log_only_bridge.h"
#include "services/kiv_json.h"
#include "services/kiv_logger.h"

std::unique_ptr<INativeBridge> NativeBridge::MakeFor(engine::RuntimePlatform platform) {
  return MakeBridgeFor<INativeBridge, AndroidBridge, LogOnlyBridge>(platform);
}

INativeBridge& NativeBridge::Implementation() {
  if (!nativeBridge) nativeBridge = MakeFor(engine::Application::platform());
  return *nativeBridge;
}

void NativeBridge::ResetForTests() { nativeBridge.reset(); }

bool NativeBridge::GetDebugMode() { return Implementation().GetDebugMode(); }
void NativeBridge::SetDebugMode(bool on) { Implementation().SetDebugMode(on); }

void NativeBridge::NewSceneEvent() { Implementation().NewSceneEvent(); }
void NativeBridge::PauseSceneEvent() { Implementation().PauseSceneEvent(); }
void NativeBridge::ResumeSceneEvent() { Implementation().ResumeSceneEvent(); }
void NativeBridge::ApplicationInactiveEvent() { Implementation().ApplicationInactiveEvent(); }
void NativeBridge::OrientationChangeEvent() { Implementation().OrientationChangeEvent(); }
void NativeBridge::AddAdListener(const std::string& gameObjectName, const std::string& bannerType) { Implementation().AddAdListener(gameObjectName, bannerType); }
void NativeBridge::RemoveAdListener(const std::string& gameObjectName, const std::string& bannerType) { Implementation().RemoveAdListener(gameObjectName, bannerType); }
void NativeBridge::EnableCross(const std::string& gameObjectName) { Implementation().EnableCross(gameObjectName); }
bool NativeBridge::IsAdDisabled() { return Implementation().IsAdDisabled(); }
void NativeBridge::DisableAd(const std::string& gameObjectName) { Implementation().DisableAd(gameObjectName); }
void NativeBridge::EnableAd(const std::string& gameObjectName) { Implementation().EnableAd(gameObjectName); }
void NativeBridge::SetBannerVisible(bool visible) { Implementation().SetBannerVisible(visible); }
bool NativeBridge::SetInterstitialListener(const std::string& gameObjectName) { return Implementation().SetInterstitialListener(gameObjectName); }
void NativeBridge::RemoveInterstitialListener() { Implementation().RemoveInterstitialListener(); }
bool NativeBridge::IsInterstitialReady() { return Implementation().IsInterstitialReady(); }
void NativeBridge::ShowInterstitial() { Implementation().ShowInterstitial(); }
bool NativeBridge::setInterstitialDelay(int seconds) { return Implementation().setInterstitialDelay(seconds); }
int NativeBridge::getCurrentInterstitialDelay() { return Implementation().getCurrentInterstitialDelay(); }
int NativeBridge::TimeAfterInterstitial() { return Implementation().TimeAfterInterstitial(); }
void NativeBridge::ShowRewardedVideo() { Implementation().ShowRewardedVideo(); }
bool NativeBridge::IsRewardedVideoReady() { return Implementation().IsRewardedVideoReady(); }
bool NativeBridge::IsCommercialReady() { return Implementation().IsCommercialReady(); }
int NativeBridge::GetBannerWidth() { return Implementation().GetBannerWidth(); }
int NativeBridge::GetBannerHeight() { return Implementation().GetBannerHeight(); }
void PolicyCalls::ShowPolicyContent() { NativeBridge::Implementation().ShowPolicyContent(); }
void PolicyCalls::ShowRegisterPolicyContent() { NativeBridge::Implementation().ShowRegisterPolicyContent(); }
std::string PolicyCalls::GetPrivacyUrl() { return NativeBridge::Implementation().GetPrivacyUrl(); }
std::string PolicyCalls::GetEulaUrl() { return NativeBridge::Implementation().GetEulaUrl(); }
std::string PolicyCalls::GetTosUrl() { return NativeBridge::Implementation().GetTosUrl(); }
std::string PolicyCalls::GetRegisterText() { return NativeBridge::Implementation().GetRegisterText(); }
bool PolicyCalls::IsPolicyReady() { return NativeBridge::Implementation().IsPolicyReady(); }
void PolicyCalls::StartGDPR() { NativeBridge::Implementation().StartGDPR(); }
bool PolicyCalls::IsPolicyShown() { return NativeBridge::Implementation().IsPolicyShown(); }
bool PolicyCalls::IsBasePolicyRequired() { return NativeBridge::Implementation().IsBasePolicyRequired(); }
bool PolicyCalls::IsRegisterPolicyRequired() { return NativeBridge::Implementation().IsRegisterPolicyRequired(); }
bool PolicyCalls::IsBasePolicyAccepted() { return NativeBridge::Implementation().IsBasePolicyAccepted(); }
bool PolicyCalls::IsRegisterPolicyAccepted() { return NativeBridge::Implementation().IsRegisterPolicyAccepted(); }
bool PolicyCalls::IsRegisterPolicyRevoked() { return NativeBridge::Implementation().IsRegisterPolicyRevoked(); }
std::string PolicyCalls::GetPolicyError() { return NativeBridge::Implementation().GetPolicyError(); }
void NativeBridge::CheckInternetAccess(const std::string& url) { Implementation().CheckInternetAccess(url); }
void NativeBridge::StartInternetChecking(const std::string& url, int timeInterval) { Implementation().StartInternetChecking(url, timeInterval); }
void NativeBridge::StopInternetChecking() { Implementation().StopInternetChecking(); }
void NativeBridge::Share(const std::string& networkName, const StringMap& parameters) { Implementation().Share(networkName, parameters); }

std::vector<std::string> NativeBridge::GetSocialNetworks() {
  std::string text = Implementation().GetSocialNetworks();
  std::vector<std::string> names;
  if (text.empty()) return names;
  KivJsonValue v = KivJSON::JsonDecode(text);
  const KivJsonArray* list = v.GetArray();
  if (!list) {
    KivLogger::GetInstance("KivEvents: ").LogError("GetSocialNetworks: the plugin's answer is not a JSON array: " + text);
    return names;
  }
  for (const KivJsonValue& e : *list) names.push_back(e.TextForm().value_or(""));
  return names;
}
