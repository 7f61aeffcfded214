#pragma once
// The application's single way into the native companion plugin: a static facade that picks the
// implementation of the running platform on first use (Android: AndroidBridge; every other platform
// a log-only bridge) and forwards each call to it. No call ever throws.
//
//   NativeBridge::SetDebugMode(true);
//   if (NativeBridge::IsRewardedVideoReady()) NativeBridge::ShowRewardedVideo();
//   for (auto& net : NativeBridge::GetSocialNetworks()) ...
#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "services/bridge/i_native_bridge.h"
#include "services/bridge/policy_calls.h"

class NativeBridge : public PolicyCalls {
 public:
  // The implementation for a platform.
  static std::unique_ptr<INativeBridge> MakeFor(engine::RuntimePlatform platform);
  // The implementation in use (chosen from Application::platform() on first use).
  static INativeBridge& Implementation();

  static bool GetDebugMode();
  static void SetDebugMode(bool on);
  static void NewSceneEvent();
  static void PauseSceneEvent();
  static void ResumeSceneEvent();
  static void ApplicationInactiveEvent();
  static void OrientationChangeEvent();
  static void AddAdListener(const std::string& gameObjectName, const std::string& bannerType);
  static void RemoveAdListener(const std::string& gameObjectName, const std::string& bannerType);
  static void EnableCross(const std::string& gameObjectName);
  static bool IsAdDisabled();
  static void DisableAd(const std::string& gameObjectName);
  static void EnableAd(const std::string& gameObjectName);
  static void SetBannerVisible(bool visible);
  static bool SetInterstitialListener(const std::string& gameObjectName);
  static void RemoveInterstitialListener();
  static bool IsInterstitialReady();
  static void ShowInterstitial();
  static bool setInterstitialDelay(int seconds);
  static int getCurrentInterstitialDelay();
  static int TimeAfterInterstitial();
  static void ShowRewardedVideo();
  static bool IsRewardedVideoReady();
  static bool IsCommercialReady();
  static int GetBannerWidth();
  static int GetBannerHeight();
  // The privacy and terms calls come from PolicyCalls.
  static void CheckInternetAccess(const std::string& url);
  static void StartInternetChecking(const std::string& url, int timeInterval);
  static void StopInternetChecking();
  static void Share(const std::string& networkName, const StringMap& parameters);
  // The plugin's networks, in its order; empty when it names none or answers with something other
  // than a JSON array (logged).
  static std::vector<std::string> GetSocialNetworks();

  // Forgets the chosen implementation, so the next use picks one for the current platform again.
  static void ResetForTests();

 private:
  inline static std::unique_ptr<INativeBridge> nativeBridge;
};
