#include "tests/native/recording_class.h"

#include "engine/native/native_object.h"
#include "engine/native/platform_stand_ins.h"

RecordingClass::RecordingClass(std::string className) : className_(std::move(className)) {}

RecordingClass& RecordingClass::Method(const std::string& name, engine::NativeValue result) {
  state_->results[name] = std::move(result);
  return *this;
}

RecordingClass& RecordingClass::Omit(const std::string& name) {
  state_->results.erase(name);
  return *this;
}

RecordingClass& RecordingClass::Then(const std::string& name, std::function<void(const engine::NativeArgs&)> effect) {
  state_->effects[name] = std::move(effect);
  return *this;
}

std::string ArgText(const engine::NativeValue& v) {
  switch (engine::KindOf(v)) {
    case engine::NativeKind::Void: return "void";
    case engine::NativeKind::Bool: return std::get<bool>(v) ? "true" : "false";
    case engine::NativeKind::Int: return std::to_string(std::get<int>(v));
    case engine::NativeKind::String: return std::get<std::string>(v);
    case engine::NativeKind::Object: break;
  }
  auto& obj = std::get<engine::NativeObjectRef>(v);
  if (!obj) return "null";
  if (auto* map = dynamic_cast<engine::HashMapStandIn*>(obj->instance())) {
    std::string s = "{";
    for (auto& [k, val] : map->entries()) s += (s.size() > 1 ? ", " : "") + k + "=" + val;
    return s + "}";
  }
  if (auto* text = obj->instance()->Text()) return *text;
  return "<" + obj->className() + ">";
}

void RecordingClass::Install() {
  engine::NativeClassDef def;
  for (auto& [name, result] : state_->results) {
    def.staticMethods[name] = [state = state_, name = name](const engine::NativeArgs& args) {
      std::string call = name + "(";
      for (size_t i = 0; i < args.size(); ++i) call += (i ? ", " : "") + ArgText(args[i]);
      state->calls.push_back(call + ")");
      engine::NativeValue r = state->results.at(name);
      if (auto it = state->effects.find(name); it != state->effects.end()) it->second(args);
      return r;
    };
  }
  auto& reg = engine::NativeClasses();
  engine::RegisterPlatformStandIns(reg);
  reg.Register(className_, std::move(def));
}

RecordingClass EventsPluginStandIn() {
  RecordingClass c("com.tvo.events.Event");
  for (const char* m : {"newScene", "resumeScene", "pauseScene", "applicationInactive", "enableCross", "disableAd",
                        "enableAd", "setBannerVisible", "removeInterstitialListener", "showInterstitial",
                        "showPolicyContent", "showRegisterPolicyContent", "showRewardedVideo", "share",
                        "checkInternetAccess", "startInternetChecking", "stopInternetChecking"})
    c.Method(m);
  for (const char* m : {"addAdListener", "removeAdListener", "isAdDisabled", "setInterstitialListener",
                        "isInterstitialReady", "isPolicyReady", "setInterstitialDelay", "isRewardedVideoReady",
                        "isCommercialInterstitialReady"})
    c.Method(m, false);
  for (const char* m : {"getCurrentInterstitialDelay", "timeAfterInterstitial", "getBannerWidth", "getBannerHeight"})
    c.Method(m, 0);
  for (const char* m : {"getPrivacyUrl", "getEulaUrl", "getTosUrl", "getRegisterText", "getSocialNetworks"})
    c.Method(m, std::string());
  return c;
}

RecordingClass AnalyticsPluginStandIn() {
  RecordingClass c("com.tvo.analytics.EventGenerator");
  for (const char* m : {"generateStartSceneEvent", "generateButtonClickEvent", "generateGameOverEvent",
                        "generateLootAppendEvent", "generateLootConsumeEvent", "generateStartLevelEvent",
                        "generateWinLevelEvent", "generateLevelLoseEvent", "generateLogEvent", "generateLogTimedEvent",
                        "generateEndTimedEvent", "generateSetCustomData"})
    c.Method(m);
  return c;
}
