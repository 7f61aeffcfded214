/*
 * Stands in for the plugin where there is none, so callers can use the same interface on every
 * platform. Operations without a result go to Note and those with one go to Query, which logs
 * through Note and returns the value it was given. The answers are constants, and the only state
 * that changes is the debug flag, so the operations can be called in any order.
 */
#pragma once
// The bridge of platforms without the native plugin (desktop, Windows store, iOS, web): it makes no
// native call; with DebugMode on each operation logs "Call <platform>. " and its name (queries add ": "
// and the value returned), and queries give false, 0 or "".
//
//   LogOnlyBridge linux("Linux");   // "Call Linux. IsAdDisabled: False"
#include <string>

#include "services/bridge/i_native_bridge.h"
#include "services/kiv_logger.h"

class LogOnlyBridge : public INativeBridge {
 public:
  // The label appears in the log lines as given. It is taken by value and moved into place, and
  // explicit keeps a plain string from turning into a bridge unnoticed.
  explicit LogOnlyBridge(std::string platformLabel) : label_(std::move(platformLabel)) {}

  // Affects logging only; the queries return the same values with it off.
  bool DebugMode = false;
  const std::string& platformLabel() const { return label_; }

  bool GetDebugMode() const override { return DebugMode; }
  void SetDebugMode(bool on) override { DebugMode = on; }
  void NewSceneEvent() override { Note("NewSceneEvent"); }
  void PauseSceneEvent() override { Note("PauseSceneEvent"); }
  void ResumeSceneEvent() override { Note("ResumeSceneEvent"); }
  void ApplicationInactiveEvent() override { Note("ApplicationInactiveEvent"); }
  void OrientationChangeEvent() override { Note("OrientationChangeEvent"); }
  // The parameters are unnamed because they are neither used nor logged: the line shows the
  // operation but not which object or banner was meant.
  void AddAdListener(const std::string&, const std::string&) override { Note("AddAdListener"); }
  void RemoveAdListener(const std::string&, const std::string&) override { Note("RemoveAdListener"); }
  void EnableCross(const std::string&) override { Note("EnableCross"); }
  bool IsAdDisabled() override { return Query("IsAdDisabled", false); }
  void DisableAd(const std::string&) override { Note("DisableAd"); }
  void EnableAd(const std::string&) override { Note("EnableAd"); }
  void SetBannerVisible(bool) override { Note("SetBannerVisible"); }
  // Always false, so a caller sees the listener as not set.
  bool SetInterstitialListener(const std::string&) override { return Query("SetInterstitialListener", false); }
  void RemoveInterstitialListener() override { Note("RemoveInterstitialListener"); }
  bool IsInterstitialReady() override { return Query("IsInterstitialReady", false); }
  void ShowInterstitial() override { Note("ShowInterstitial"); }
  bool setInterstitialDelay(int) override { return Query("setInterstitialDelay", false); }
  // The type of the literal picks the overload: 0 selects the int version and logs ": 0", where
  // false would select the bool version and log ": False".
  int getCurrentInterstitialDelay() override { return Query("getCurrentInterstitialDelay", 0); }
  int TimeAfterInterstitial() override { return Query("TimeAfterInterstitial", 0); }
  void ShowRewardedVideo() override { Note("ShowRewardedVideo"); }
  bool IsRewardedVideoReady() override { return Query("IsRewardedVideoReady", false); }
  bool IsCommercialReady() override { return Query("IsCommercialReady", false); }
  int GetBannerWidth() override { return Query("GetBannerWidth", 0); }
  int GetBannerHeight() override { return Query("GetBannerHeight", 0); }
  void ShowPolicyContent() override { Note("ShowPolicyContent"); }
  void ShowRegisterPolicyContent() override { Note("ShowRegisterPolicyContent"); }
  // The explicit std::string() matters: a bare "" would choose the bool overload, because pointer
  // to bool is a built-in conversion and is preferred to constructing a std::string.
  std::string GetPrivacyUrl() override { return Query("GetPrivacyUrl", std::string()); }
  std::string GetEulaUrl() override { return Query("GetEulaUrl", std::string()); }
  std::string GetTosUrl() override { return Query("GetTosUrl", std::string()); }
  std::string GetRegisterText() override { return Query("GetRegisterText", std::string()); }
  bool IsPolicyReady() override { return Query("IsPolicyReady", false); }
  void StartGDPR() override { Note("StartGDPR"); }
  bool IsPolicyShown() override { return Query("IsPolicyShown", false); }
  bool IsBasePolicyRequired() override { return Query("IsBasePolicyRequired", false); }
  bool IsRegisterPolicyRequired() override { return Query("IsRegisterPolicyRequired", false); }
  bool IsBasePolicyAccepted() override { return Query("IsBasePolicyAccepted", false); }
  bool IsRegisterPolicyAccepted() override { return Query("IsRegisterPolicyAccepted", false); }
  bool IsRegisterPolicyRevoked() override { return Query("IsRegisterPolicyRevoked", false); }
  std::string GetPolicyError() override { return Query("GetPolicyError", std::string()); }
  void CheckInternetAccess(const std::string&) override { Note("CheckInternetAccess"); }
  void StartInternetChecking(const std::string&, int) override { Note("StartInternetChecking"); }
  void StopInternetChecking() override { Note("StopInternetChecking"); }
  // An empty text and not an empty JSON array, so callers must check for "" before parsing.
  std::string GetSocialNetworks() override { return Query("GetSocialNetworks", std::string()); }
  void Share(const std::string&, const StringMap&) override { Note("Share"); }

 private:
  // The one place where DebugMode is tested; operations pass their text without checking the flag
  // themselves.
  void Note(const std::string& operation);
  bool Query(const std::string& operation, bool value);
  int Query(const std::string& operation, int value);
  // The value is taken by copy and returned after logging. An empty one leaves the line ending in
  // ": ", as in "Call Linux. GetEulaUrl: ".
  std::string Query(const std::string& operation, std::string value);

  // Set by the constructor and not changed afterwards by the code here.
  std::string label_;
  KivLogger logger_ = KivLogger::GetInstance("KivEvents: ");
};
