#pragma once
// What the application may ask of the platform's native companion plugin (advertising, privacy
// consent, sharing, connectivity). One implementation per platform; NativeBridge holds the one of
// the running platform. Calls never throw; queries give false, 0 or "" when the plugin cannot answer.
// Replies arrive later as native messages to the object whose name is passed (the services hub).
#include <string>

#include "services/bridge/string_map.h"

class INativeBridge {
 public:
  virtual ~INativeBridge() = default;

  virtual bool GetDebugMode() const = 0;
  virtual void SetDebugMode(bool on) = 0;  // only stores the flag
  virtual void NewSceneEvent() = 0;
  virtual void PauseSceneEvent() = 0;
  virtual void ResumeSceneEvent() = 0;
  virtual void ApplicationInactiveEvent() = 0;
  virtual void OrientationChangeEvent() = 0;
  virtual void AddAdListener(const std::string& gameObjectName, const std::string& bannerType) = 0;
  virtual void RemoveAdListener(const std::string& gameObjectName, const std::string& bannerType) = 0;
  virtual void EnableCross(const std::string& gameObjectName) = 0;
  virtual bool IsAdDisabled() = 0;
  virtual void DisableAd(const std::string& gameObjectName) = 0;
  virtual void EnableAd(const std::string& gameObjectName) = 0;
  virtual void SetBannerVisible(bool visible) = 0;
  virtual bool SetInterstitialListener(const std::string& gameObjectName) = 0;
  virtual void RemoveInterstitialListener() = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool setInterstitialDelay(int seconds) = 0;
  virtual int getCurrentInterstitialDelay() = 0;
  virtual int TimeAfterInterstitial() = 0;
  virtual void ShowRewardedVideo() = 0;
  virtual bool IsRewardedVideoReady() = 0;
  virtual bool IsCommercialReady() = 0;
  virtual int GetBannerWidth() = 0;
  virtual int GetBannerHeight() = 0;
  virtual void ShowPolicyContent() = 0;
  virtual void ShowRegisterPolicyContent() = 0;
  virtual std::string GetPrivacyUrl() = 0;
  virtual std::string GetEulaUrl() = 0;
  virtual std::string GetTosUrl() = 0;
  virtual std::string GetRegisterText() = 0;
  virtual bool IsPolicyReady() = 0;
  virtual void StartGDPR() = 0;
  virtual bool IsPolicyShown() = 0;
  virtual bool IsBasePolicyRequired() = 0;
  virtual bool IsRegisterPolicyRequired() = 0;
  virtual bool IsBasePolicyAccepted() = 0;
  virtual bool IsRegisterPolicyAccepted() = 0;
  virtual bool IsRegisterPolicyRevoked() = 0;
  virtual std::string GetPolicyError() = 0;
  virtual void CheckInternetAccess(const std::string& url) = 0;
  virtual void StartInternetChecking(const std::string& url, int timeInterval) = 0;
  virtual void StopInternetChecking() = 0;
  // The plugin's answer as JSON text (an array of network names), "" when it has none.
  virtual std::string GetSocialNetworks() = 0;
  virtual void Share(const std::string& networkName, const StringMap& parameters) = 0;
};
