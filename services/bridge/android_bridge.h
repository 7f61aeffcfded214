/*
 * Declares the bridge used on Android, with the plugin's method names kept as constants beside the
 * operations that use them. An operation hands its constant to Call or CallVoid, which fetch the
 * plugin class through Class() and shield the caller from exceptions. The cached class, the debug
 * flag and the logger are the state the operations share, and no lock guards them.
 */
#pragma once
// The Android implementation: static calls on the plugin class "com.tvo.events.Event" through the
// engine's native-class interop. A failing call is reported through the hub's logger as an exception
// and gives the operation's neutral result; with DebugMode on, each operation logs one "Call Android. " line.
#include <memory>
#include <string>

#include "engine/native/native_class.h"
#include "services/bridge/i_native_bridge.h"
#include "services/kiv_logger.h"

class AndroidBridge : public INativeBridge {
 public:
  static constexpr const char* PLUGIN_CLASS = "com.tvo.events.Event";
  // The method names are matched as text at run time: a misspelt one still compiles and shows up
  // only when its operation is called. Change a value here only together with the plugin.
  static constexpr const char* NEW_SCENE_EVENT = "newScene";
  static constexpr const char* RESUME_SCENE = "resumeScene";
  static constexpr const char* PAUSE_SCENE = "pauseScene";
  static constexpr const char* APPLICATION_INACTIVE = "applicationInactive";
  static constexpr const char* ADD_AD_LISTENER = "addAdListener";
  static constexpr const char* REMOVE_AD_LISTENER = "removeAdListener";
  static constexpr const char* ENABLE_CROSS = "enableCross";
  // Not a plugin method: EnableCross passes it as an argument, to name the message the plugin
  // sends back.
  static constexpr const char* ON_CROSS_CLICKED = "onCrossClicked";
  static constexpr const char* SET_BANNER_VISIBLE = "setBannerVisible";
  static constexpr const char* DISABLE_AD = "disableAd";
  static constexpr const char* ENABLE_AD = "enableAd";
  static constexpr const char* IS_AD_DISABLED = "isAdDisabled";
  // This name and the next are also arguments, sent by DisableAd and EnableAd along with the
  // object that is to receive the reply.
  static constexpr const char* AD_DISABLED_MESSAGE_HANDLER = "AdDisabledMessageHandler";
  static constexpr const char* AD_ENABLED_MESSAGE_HANDLER = "AdEnabledMessageHandler";
  static constexpr const char* SET_INTERSTITIAL_LISTENER = "setInterstitialListener";
  static constexpr const char* REMOVE_INTERSTITIAL_LISTENER = "removeInterstitialListener";
  static constexpr const char* IS_INTERSTITIAL_READY = "isInterstitialReady";
  static constexpr const char* SET_INTERSTITIAL_DELAY = "setInterstitialDelay";
  static constexpr const char* GET_CURRENT_INTERSTITIAL_DELAY = "getCurrentInterstitialDelay";
  // The text is longer than the constant's name suggests; the plugin method has "Interstitial" in
  // it.
  static constexpr const char* IS_COMMERCIAL_READY = "isCommercialInterstitialReady";
  static constexpr const char* SHOW_INTERSTITIAL = "showInterstitial";
  static constexpr const char* TIME_AFTER_INTERSTITIAL = "timeAfterInterstitial";
  static constexpr const char* GET_PRIVACY_URL = "getPrivacyUrl";
  static constexpr const char* GET_EULA_URL = "getEulaUrl";
  static constexpr const char* GET_TOS_URL = "getTosUrl";
  static constexpr const char* GET_REGISTER_TEXT = "getRegisterText";
  static constexpr const char* SHOW_POLICY_CONTENT = "showPolicyContent";
  static constexpr const char* SHOW_REGISTER_POLICY_CONTENT = "showRegisterPolicyContent";
  static constexpr const char* IS_POLICY_READY = "isPolicyReady";
  static constexpr const char* SHOW_REWARD_VIDEO = "showRewardedVideo";
  static constexpr const char* IS_REWARD_VIDEO_READY = "isRewardedVideoReady";
  static constexpr const char* GET_BANNER_WIDTH = "getBannerWidth";
  static constexpr const char* GET_BANNER_HEIGHT = "getBannerHeight";
  static constexpr const char* GET_SOCIAL_NET = "getSocialNetworks";
  static constexpr const char* SHARE = "share";
  static constexpr const char* CHECK_INTERNET_ACCESS = "checkInternetAccess";
  static constexpr const char* START_INTERNET_CHECKING = "startInternetChecking";
  static constexpr const char* STOP_INTERNET_CHECKING = "stopInternetChecking";

  // Controls only the debug lines. Plugin calls are made and failures are logged whether it is on
  // or off.
  bool DebugMode = false;

  bool GetDebugMode() const override { return DebugMode; }
  void SetDebugMode(bool on) override { DebugMode = on; }
  void NewSceneEvent() override;
  void PauseSceneEvent() override;
  void ResumeSceneEvent() override;
  void ApplicationInactiveEvent() override;
  void OrientationChangeEvent() override;
  // Returns nothing, although the plugin method behind it answers with a bool; RemoveAdListener
  // drops its answer too.
  void AddAdListener(const std::string& gameObjectName, const std::string& bannerType) override;
  void RemoveAdListener(const std::string& gameObjectName, const std::string& bannerType) override;
  void EnableCross(const std::string& gameObjectName) override;
  bool IsAdDisabled() override;
  void DisableAd(const std::string& gameObjectName) override;
  void EnableAd(const std::string& gameObjectName) override;
  void SetBannerVisible(bool visible) override;
  bool SetInterstitialListener(const std::string& gameObjectName) override;
  void RemoveInterstitialListener() override;
  bool IsInterstitialReady() override;
  void ShowInterstitial() override;
  // False means either that the plugin answered false or that the call failed; the caller cannot
  // tell which from the result.
  bool setInterstitialDelay(int seconds) override;
  int getCurrentInterstitialDelay() override;
  int TimeAfterInterstitial() override;
  void ShowRewardedVideo() override;
  bool IsRewardedVideoReady() override;
  bool IsCommercialReady() override;
  // A failed call gives 0, as for the height, so layout code must cope with a banner of no size.
  int GetBannerWidth() override;
  int GetBannerHeight() override;
  void ShowPolicyContent() override;
  void ShowRegisterPolicyContent() override;
  std::string GetPrivacyUrl() override;
  std::string GetEulaUrl() override;
  std::string GetTosUrl() override;
  std::string GetRegisterText() override;
  bool IsPolicyReady() override;
  // From here to GetPolicyError the operations make no plugin call: the queries return a fixed
  // false or "" and write a debug line.
  void StartGDPR() override;
  bool IsPolicyShown() override;
  bool IsBasePolicyRequired() override;
  bool IsRegisterPolicyRequired() override;
  bool IsBasePolicyAccepted() override;
  bool IsRegisterPolicyAccepted() override;
  bool IsRegisterPolicyRevoked() override;
  std::string GetPolicyError() override;
  void CheckInternetAccess(const std::string& url) override;
  void StartInternetChecking(const std::string& url, int timeInterval) override;
  void StopInternetChecking() override;
  std::string GetSocialNetworks() override;
  void Share(const std::string& networkName, const StringMap& parameters) override;

 private:
  // Calls a static plugin method asking for R; on failure reports it and returns `failure`.
  template <class R, class... A>
  R Call(const char* method, R failure, A&&... args);
  // Like Call for methods without a result: true when the call completed, false when an exception
  // was caught and logged. Both templates are defined in the .cpp, so they can be used only from
  // there.
  template <class... A>
  bool CallVoid(const char* method, A&&... args);
  // Looks up the plugin class on first use and may throw, so callers need a try block around it.
  // The reference stays valid while this bridge lives, because the cached pointer is not replaced
  // once set.
  const engine::NativeClass& Class();
  // Writes the line through logger_ when DebugMode is on, and does nothing otherwise.
  void Debug(const std::string& line);
  // Debug line of the operations that make no plugin call; it goes to the platform log.
  void PlatformDebug(const std::string& line);

  // Holds the plugin class, null until the first operation that needs it; constructing the bridge
  // therefore makes no native call.
  std::shared_ptr<engine::NativeClass> playerActivityContext;
  // Reports failures as well as debug lines, so it is used even with DebugMode off.
  KivLogger logger_ = KivLogger::GetInstance("KivEvents: ");
};
