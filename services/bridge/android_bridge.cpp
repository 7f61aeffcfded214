/*
 * Carries out the bridge operations as static calls on the plugin class, which is looked up on
 * first use and then kept. Calls pass through Call or CallVoid, which turn a std::exception into a
 * logged report and a neutral result; AddAdListener and Share do the same with try blocks of their
 * own. The debug line comes after the call and is written whether the call succeeded or failed, so
 * it is no proof of success. OrientationChangeEvent and the operations from StartGDPR down make no
 * plugin call and only write their line.
 */
#include "services/bridge/android_bridge.h"

#include <exception>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "services/bridge/bool_text.h"
#include "services/bridge/native_hash_map.h"
#include "services/bridge/screen_orientation_name.h"

// The pointer is set only once ForName has returned: if the lookup throws, it stays null and the
// next operation tries again. Use it inside a try block, because the lookup's exception would
// otherwise leave the bridge.
const engine::NativeClass& AndroidBridge::Class() {
  if (!playerActivityContext) playerActivityContext = engine::NativeClass::ForName(PLUGIN_CLASS);
  return *playerActivityContext;
}

// R is spelled out by the caller and the argument types are deduced, so `failure` converts to R:
// Call<std::string>(GET_TOS_URL, "") takes the literal as an empty std::string.
template <class R, class... A>
R AndroidBridge::Call(const char* method, R failure, A&&... args) {
  try {
    // Class() is evaluated inside the try so that a failed class lookup is handled exactly like a
    // failed method call.
    return Class().CallStatic<R>(method, std::forward<A>(args)...);
  } catch (const std::exception& e) {
    logger_.LogException(e);
    return failure;
  }
}

// A void method has no value that could stand for failure, so the result tells whether the call
// completed. The operations below ignore it and rely on the logged exception.
template <class... A>
bool AndroidBridge::CallVoid(const char* method, A&&... args) {
  try {
    Class().CallStatic<void>(method, std::forward<A>(args)...);
    return true;
  } catch (const std::exception& e) {
    logger_.LogException(e);
    return false;
  }
}

// The text is already built when the flag is tested, so turning DebugMode off saves the logging
// but not the string work.
void AndroidBridge::Debug(const std::string& line) {
  if (DebugMode) logger_.Log(line);
}

// Obeys the same flag as Debug but writes through engine::Debug instead of logger_.
void AndroidBridge::PlatformDebug(const std::string& line) {
  if (DebugMode) engine::Debug::Log(line);
}

void AndroidBridge::NewSceneEvent() {
  CallVoid(NEW_SCENE_EVENT);
  Debug(std::string("Call Android. NewScene. From: ") + PLUGIN_CLASS + "." + NEW_SCENE_EVENT);
}

void AndroidBridge::ResumeSceneEvent() {
  CallVoid(RESUME_SCENE);
  Debug("Call Android. ResumeSceneEvent");
}

void AndroidBridge::PauseSceneEvent() {
  CallVoid(PAUSE_SCENE);
  Debug("Call Android. PauseSceneEvent");
}

void AndroidBridge::ApplicationInactiveEvent() {
  CallVoid(APPLICATION_INACTIVE);
  Debug("Call Android. ApplicationInactiveEvent");
}

// Reads the screen's current orientation only for the debug line; the plugin is not told.
void AndroidBridge::OrientationChangeEvent() {
  Debug(std::string("Call Android. OrientationChangeEvent. orientation: ") +
        ScreenOrientationName(engine::Screen::orientation()));
}

void AndroidBridge::AddAdListener(const std::string& gameObjectName, const std::string& bannerType) {
  // Written whatever DebugMode says, so an attempt shows in the log even with debug lines off.
  logger_.Log("TRYING TO ADD LISTENER");
  try {
    // The plugin's bool answer is dropped because the operation returns nothing; only an exception
    // leaves a trace, as the two error entries below.
    Class().CallStatic<bool>(ADD_AD_LISTENER, gameObjectName, bannerType);
  } catch (const std::exception& e) {
    logger_.LogError("EXCEPTION AT ADD LISTENER");
    logger_.LogException(e);
  }
  Debug("Call Android. AddAdListener. gameObjectName: " + gameObjectName + "; bannerType: " + bannerType);
}

void AndroidBridge::RemoveAdListener(const std::string& gameObjectName, const std::string& bannerType) {
  Call<bool>(REMOVE_AD_LISTENER, false, gameObjectName, bannerType);
  Debug("Call Android. RemoveAdListener. gameObjectName: " + gameObjectName + "; bannerType: " + bannerType);
}

// False is also the failure value, so adverts count as not disabled when the call fails.
bool AndroidBridge::IsAdDisabled() {
  bool r = Call<bool>(IS_AD_DISABLED, false);
  Debug(std::string("Call Android. IsAdDisabled: ") + BoolText(r));
  return r;
}

void AndroidBridge::EnableCross(const std::string& gameObjectName) {
  // Passes a pair, the object's name and the message name for the reply; DisableAd and EnableAd do
  // the same with their own handler names.
  CallVoid(ENABLE_CROSS, gameObjectName, ON_CROSS_CLICKED);
  Debug("Call Android. EnableCross. gameObjectName: " + gameObjectName);
}

void AndroidBridge::DisableAd(const std::string& gameObjectName) {
  CallVoid(DISABLE_AD, gameObjectName, AD_DISABLED_MESSAGE_HANDLER);
  Debug("Call Android. DisableAd. gameObjectName: " + gameObjectName);
}

void AndroidBridge::EnableAd(const std::string& gameObjectName) {
  CallVoid(ENABLE_AD, gameObjectName, AD_ENABLED_MESSAGE_HANDLER);
  Debug("Call Android. EnableAd. gameObjectName: " + gameObjectName);
}

void AndroidBridge::SetBannerVisible(bool visible) {
  CallVoid(SET_BANNER_VISIBLE, visible);
  Debug(std::string("Call Android. SetBannerVisible to ") + BoolText(visible));
}

bool AndroidBridge::SetInterstitialListener(const std::string& gameObjectName) {
  bool r = Call<bool>(SET_INTERSTITIAL_LISTENER, false, gameObjectName);
  // The line leaves the answer out; only the return value tells whether the plugin said yes.
  Debug("Call Android. SetInterstitialListener. gameObjectName: " + gameObjectName);
  return r;
}

void AndroidBridge::RemoveInterstitialListener() {
  CallVoid(REMOVE_INTERSTITIAL_LISTENER);
  Debug("Call Android. RemoveInterstitialListener");
}

bool AndroidBridge::IsInterstitialReady() {
  bool r = Call<bool>(IS_INTERSTITIAL_READY, false);
  Debug(std::string("Call Android. IsInterstitialReady: ") + BoolText(r));
  return r;
}

bool AndroidBridge::IsPolicyReady() {
  bool r = Call<bool>(IS_POLICY_READY, false);
  Debug(std::string("Call Android. IsPolicyReady: ") + BoolText(r));
  return r;
}

bool AndroidBridge::setInterstitialDelay(int seconds) {
  bool r = Call<bool>(SET_INTERSTITIAL_DELAY, false, seconds);
  Debug(std::string("Call Android. setInterstitialDelay: ") + BoolText(r));
  return r;
}

// A result of 0 is ambiguous: it may be the plugin's own answer or the failure value, and only the
// logged exception tells them apart. TimeAfterInterstitial has the same limit.
int AndroidBridge::getCurrentInterstitialDelay() {
  int r = Call<int>(GET_CURRENT_INTERSTITIAL_DELAY, 0);
  Debug("Call Android. getCurrentInterstitialDelay: " + std::to_string(r));
  return r;
}

void AndroidBridge::ShowInterstitial() {
  CallVoid(SHOW_INTERSTITIAL);
  Debug("Call Android. ShowInterstitial");
}

void AndroidBridge::ShowPolicyContent() {
  CallVoid(SHOW_POLICY_CONTENT);
  Debug("Call Android. ShowPolicyContent");
}

void AndroidBridge::ShowRegisterPolicyContent() {
  CallVoid(SHOW_REGISTER_POLICY_CONTENT);
  Debug("Call Android. ShowRegisterPolicyContent");
}

int AndroidBridge::TimeAfterInterstitial() {
  int r = Call<int>(TIME_AFTER_INTERSTITIAL, 0);
  Debug("Call Android. TimeAfterInterstitial: " + std::to_string(r));
  return r;
}

void AndroidBridge::ShowRewardedVideo() {
  CallVoid(SHOW_REWARD_VIDEO);
  Debug("Call Android. ShowRewardedVideo");
}

bool AndroidBridge::IsRewardedVideoReady() {
  bool r = Call<bool>(IS_REWARD_VIDEO_READY, false);
  Debug(std::string("Call Android. IsRewardedVideoReady: ") + BoolText(r));
  return r;
}

// The plugin method behind this is "isCommercialInterstitialReady"; the debug line carries the
// constant's name instead, so search the log for IS_COMMERCIAL_READY.
bool AndroidBridge::IsCommercialReady() {
  bool r = Call<bool>(IS_COMMERCIAL_READY, false);
  Debug(std::string("Call Android. IS_COMMERCIAL_READY: ") + BoolText(r));
  return r;
}

int AndroidBridge::GetBannerWidth() {
  int r = Call<int>(GET_BANNER_WIDTH, 0);
  Debug("Call Android. GetBannerWidth");
  return r;
}

int AndroidBridge::GetBannerHeight() {
  int r = Call<int>(GET_BANNER_HEIGHT, 0);
  Debug("Call Android. GetBannerHeight");
  return r;
}

std::string AndroidBridge::GetPrivacyUrl() {
  std::string r = Call<std::string>(GET_PRIVACY_URL, "");
  Debug("Call Android. GetPrivacyUrl");
  return r;
}

std::string AndroidBridge::GetEulaUrl() {
  std::string r = Call<std::string>(GET_EULA_URL, "");
  Debug("Call Android. GetEulaUrl");
  return r;
}

std::string AndroidBridge::GetTosUrl() {
  std::string r = Call<std::string>(GET_TOS_URL, "");
  Debug("Call Android. GetTosUrl");
  return r;
}

std::string AndroidBridge::GetRegisterText() {
  std::string r = Call<std::string>(GET_REGISTER_TEXT, "");
  Debug("Call Android. GetRegisterText");
  return r;
}

std::string AndroidBridge::GetSocialNetworks() {
  std::string r = Call<std::string>(GET_SOCIAL_NET, "");
  Debug("Call Android. GetSocialNetworks");
  return r;
}

void AndroidBridge::Share(const std::string& networkName, const StringMap& parameters) {
  try {
    // Resolving the class first means that a failed lookup ends the operation before a native map
    // is built.
    const engine::NativeClass& cls = Class();
    // The conversion stays inside the try, so an exception from building the map is logged like
    // one from the call itself. The named reference keeps the map held until the call has
    // returned.
    engine::NativeObjectRef map = MakeNativeHashMap(parameters);
    cls.CallStatic<void>(SHARE, networkName, map);
  } catch (const std::exception& e) {
    logger_.LogException(e);
  }
  Debug("Call Android. Share");
}

void AndroidBridge::CheckInternetAccess(const std::string& url) {
  CallVoid(CHECK_INTERNET_ACCESS, url);
  Debug("Call Android. CheckInternetAccess");
}

void AndroidBridge::StartInternetChecking(const std::string& url, int timeInterval) {
  CallVoid(START_INTERNET_CHECKING, url, timeInterval);
  Debug("Call Android. StartInternetChecking");
}

void AndroidBridge::StopInternetChecking() {
  CallVoid(STOP_INTERNET_CHECKING);
  Debug("Call Android. StopInternetChecking");
}

void AndroidBridge::StartGDPR() { PlatformDebug("Call Android. StartGDPR"); }

// The answer is fixed and not read from the plugin, so a false here says nothing about what the
// user has seen. The other bool policy queries below work the same way.
bool AndroidBridge::IsPolicyShown() {
  PlatformDebug("Call Android. IsPolicyShown");
  return false;
}

bool AndroidBridge::IsBasePolicyRequired() {
  PlatformDebug("Call Android. IsBasePolicyRequired");
  return false;
}

bool AndroidBridge::IsRegisterPolicyRequired() {
  PlatformDebug("Call Android. IsRegisterPolicyRequired");
  return false;
}

bool AndroidBridge::IsBasePolicyAccepted() {
  PlatformDebug("Call Android. IsBasePolicyAccepted");
  return false;
}

bool AndroidBridge::IsRegisterPolicyAccepted() {
  PlatformDebug("Call Android. IsRegisterPolicyAccepted");
  return false;
}

bool AndroidBridge::IsRegisterPolicyRevoked() {
  PlatformDebug("Call Android. IsRegisterPolicyRevoked");
  return false;
}

// Returns an empty text on every call, with no plugin state behind it.
std::string AndroidBridge::GetPolicyError() {
  PlatformDebug("Call Android. GetPolicyError");
  return "";
}
