// The native plugin's replies to the hub, turned into the facades' events.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "services/bridge/native_bridge.h"
#include "services/hub/ad.h"
#include "services/hub/internet.h"
#include "services/hub/kiv_events.h"
#include "services/hub/policy.h"
#include "services/hub/sharing.h"
#include "services/kiv_json.h"

namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// The members' text forms, or nullopt when the reply is not an object holding both.
std::optional<std::pair<std::string, std::string>> ReadTwoTexts(const KivJsonValue& v, const char* a, const char* b) {
  const KivJsonValue* x = v.Find(a);
  const KivJsonValue* y = v.Find(b);
  if (!x || !y) return std::nullopt;
  auto tx = x->TextForm(), ty = y->TextForm();
  if (!tx || !ty) return std::nullopt;
  return std::make_pair(*tx, *ty);
}

// The member as JSON text (a string keeps its quotes); "" when absent.
std::string JsonForm(const KivJsonValue& v, const char* key) {
  const KivJsonValue* m = v.Find(key);
  if (!m) return "";
  return KivJSON::JsonEncode(*m).value_or("");
}

// The integer at data → reward; nullopt with the reason when there is none.
std::optional<int> ReadReward(const KivJsonValue& v, std::string* why) {
  const KivJsonValue* data = v.Find("data");
  if (!data || !data->GetObject()) {
    *why = "the reply has no \"data\" object";
    return std::nullopt;
  }
  const KivJsonValue* reward = data->Find("reward");
  const double* n = reward ? reward->GetNumber() : nullptr;
  if (!n || !std::isfinite(*n) || std::floor(*n) != *n || std::fabs(*n) > std::numeric_limits<int>::max()) {
    *why = "\"data\" has no whole number \"reward\"";
    return std::nullopt;
  }
  return int(*n);
}

}  // namespace

engine::NativeMessageTable KivEvents::BuildMessageTable() {
  return {
      {"onAdEvent", [this](const std::string& a) { OnAdEvent(a); }},
      {"onPolicyHandler", [this](const std::string& a) { OnPolicyHandler(a); }},
      {"onShareHandler", [this](const std::string& a) { OnShareHandler(a); }},
      {"onInternetConnection", [this](const std::string& a) { OnInternetConnection(a); }},
      {"onCrossClicked", [](const std::string&) { Ad::OnCrossClicked(); }},
      {"AdDisabledMessageHandler", [this](const std::string& a) { AdDisabledMessageHandler(a); }},
      {"AdEnabledMessageHandler", [this](const std::string& a) { AdEnabledMessageHandler(a); }},
      {"onInterstitialLoaded", [](const std::string&) { InterstitialLoadedEvent.Raise(); }},
      {"onInterstitialFailed", [](const std::string&) { InterstitialFailedEvent.Raise(); }},
      {"CheckStatusPolicy", [this](const std::string& a) { CheckStatusPolicy(a); }},
  };
}

void KivEvents::OnAdEvent(const std::string& json) {
  KivJsonValue v = KivJSON::JsonDecode(json);
  std::string bannerType = "none", event = "none";
  if (auto texts = ReadTwoTexts(v, "bannerType", "event"))
    std::tie(bannerType, event) = *texts;
  else
    logger().LogError("Error Parse Event. json : " + json);
  if (bannerType == "interstitial")
    DispatchInterstitial(event);
  else if (bannerType == "rewardedVideo")
    DispatchRewardedVideo(event, json);
  else
    Ad::OnAdUnknownEvent();
}

void KivEvents::DispatchInterstitial(const std::string& event) {
  using I = Ad::Interstitial;
  if (event == "ready") {
    DebugLog("Interstitial ready event handled");
    I::Ready.Raise();
  } else if (event == "commercialReady") {
    DebugLog("Interstitial commercial ready event handled");
    I::CommercialReady.Raise();
  } else if (event == "imp") {
    DebugLog("Interstitial impression event handled");
    I::Impression.Raise();
  } else if (event == "closed") {
    DebugLog("Interstitial closed event handled");
    I::Closed.Raise();
  } else {
    I::Unknown.Raise();
  }
}

void KivEvents::DispatchRewardedVideo(const std::string& event, const std::string& json) {
  using R = Ad::RewardedVideo;
  if (event == "ready") {
    DebugLog("Rewarded video ready event handled");
    R::Ready.Raise();
  } else if (event == "imp") {
    DebugLog("Rewarded video impression event handled");
    R::Impression.Raise();
  } else if (event == "success") {
    std::string why;
    std::optional<int> reward = ReadReward(KivJSON::JsonDecode(json), &why);
    if (!reward) logger().LogError("Error Parse Event. json : " + json + "\n" + why);
    DebugLog("Rewarded video success event handled with value: " + std::to_string(reward.value_or(0)));
    R::Success.Raise(reward.value_or(0));
  } else if (event == "closed") {
    DebugLog("Rewarded video closed event handled");
    R::Closed.Raise();
  } else {
    R::Unknown.Raise();
  }
}

void KivEvents::OnPolicyHandler(const std::string& json) {
  std::string event = "none", type = "none";
  if (auto texts = ReadTwoTexts(KivJSON::JsonDecode(json), "event", "type"))
    std::tie(event, type) = *texts;
  else
    logger().LogError("Error Parse Event. json: " + json);
  if (event == "ready") {
    DebugLog("Policy ready event handled");
    Policy::Ready.Raise();
  } else if (event == "shown") {
    DebugLog("Policy shown event handled");
    Policy::Shown.Raise();
  } else if (event == "error") {
    DebugLog("Policy error event handled: " + type);
    Policy::Error.Raise(type);
  } else if (event == "accepted") {
    DebugLog("Policy accepted event handled: " + type);
    Policy::Accepted.Raise(type);
  } else if (event == "revoked") {
    DebugLog("Policy revoked event handled: " + type);
    Policy::Revoked.Raise(type);
  }
}

void KivEvents::OnShareHandler(const std::string& json) {
  KivJsonValue v = KivJSON::JsonDecode(json);
  if (!v.GetObject()) {
    logger().LogError("Error Parse Event. json : " + json);
    return;
  }
  // The result is compared by its value: its JSON form would carry quotes and never match.
  const KivJsonValue* r = v.Find("result");
  const std::string* result = r ? r->GetString() : nullptr;
  if (!result) return;
  if (*result == "complete")
    Sharing::Completed.Raise();
  else if (*result == "canceled")
    Sharing::Canceled.Raise();
  else if (*result == "error")
    Sharing::Error.Raise(JsonForm(v, "errorText"));
}

void KivEvents::CheckStatusPolicy(const std::string& json) {
  KivJsonValue v = KivJSON::JsonDecode(json);
  std::string type = "none";
  if (v.Find("type"))
    type = JsonForm(v, "type");
  else
    logger().LogError("Error Parse Event. json : " + json);
  if (NativeBridge::IsBasePolicyAccepted()) Policy::Accepted.Raise(type);
  if (NativeBridge::IsRegisterPolicyRevoked()) Policy::Revoked.Raise(type);
  if (NativeBridge::IsRegisterPolicyAccepted()) Policy::Accepted.Raise(type);
}

void KivEvents::OnInternetConnection(const std::string& argument) {
  if (argument == "true")
    Internet::Succeeded.Raise();
  else
    Internet::NotEstablished.Raise();
}

void KivEvents::AdDisabledMessageHandler(const std::string& message) {
  DebugLog("Disable Ads event handled with message: " + message);
  Ad::OnFinishDisableAd(Lower(message) == "success");
}

void KivEvents::AdEnabledMessageHandler(const std::string& message) {
  DebugLog("Enable Ads event handled with message: " + message);
  Ad::OnFinishEnableAd(Lower(message) == "success");
}
