/*
 * Checks the static NativeBridge calls from outside: what they return, which plugin call they make
 * and what they log. One table describes the Android operations and is run twice, once with a
 * recording plugin in debug mode and once without any plugin or debug mode. Further tests cover a
 * missing method, listener registration, JSON parsing and the platforms that never reach the
 * plugin. The bridge keeps static state, so the fixture resets it around each test, and a test
 * that switches platform resets it again first.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/native/native_class_registry.h"
#include "services/bridge/android_bridge.h"
#include "services/bridge/native_bridge.h"
#include "tests/native/log_capture.h"
#include "tests/native/recording_class.h"

using engine::LogType;

namespace {

class BridgeTest : public ::testing::Test {
 protected:
  // The reset comes first so that neither a debug mode nor a plugin handle from an earlier test
  // survives. The platform is set before any bridge call, because the calls behave according to
  // it.
  void SetUp() override {
    NativeBridge::ResetForTests();
    rt.app.platform = engine::RuntimePlatform::Android;
  }
  void TearDown() override { NativeBridge::ResetForTests(); }

  // The runtime is declared before the log because the log subscribes to it on construction; in
  // the reverse order it would receive an object that does not exist yet.
  engine::Runtime rt;
  LogCapture log{rt};
};

// Prefix of lines written through the hub's logger. Lines written straight to the platform log go
// without it.
const std::string kHub = "KivEvents: ";

// Each operation: its result as text with the plugin below and without any plugin, the plugin call it
// makes ("" when none) and its debug line (through the hub's logger unless platformLog).
struct Row {
  const char* name;
  std::function<std::string()> call;
  const char* answer;
  // Expected when the plugin cannot be reached: "False", "0" or an empty text, depending on the
  // return type.
  const char* neutral;
  // Also decides the outcome without a plugin: a row with a call here must leave one exception
  // report, a row with "" must leave none.
  const char* pluginCall;
  std::string debugLine;
  // Set for the policy operations that never call the plugin. Their line appears without the hub
  // prefix, and they too stay silent while debug mode is off.
  bool platformLog = false;
};

// Capitalised to match the debug lines, which print results as in "IsAdDisabled: True".
std::string T(bool b) { return b ? "True" : "False"; }

// Results are turned into text so that void, bool, int and string operations fit one table.
// Nothing is called while the table is built; the lambdas run when a test reaches their row.
std::vector<Row> AndroidRows() {
  using B = NativeBridge;
  // Wraps an operation without a result so that it returns an empty text, which then equals both
  // the answer and the neutral value of its row.
  auto v = [](auto f) { return [f] { f(); return std::string(); }; };
  // Answers and debug lines have to match the values given to the plugin in the test below: 45 for
  // the delay stands in the answer and again in its debug line. Some lines carry no result, as
  // with GetBannerWidth. OrientationChangeEvent logs through the hub but calls no plugin method.
  // The map passed to Share prints "text" before "link", so it keeps insertion order; a sorted one
  // would print them the other way round.
  return {
      {"NewSceneEvent", v([] { B::NewSceneEvent(); }), "", "", "newScene()", "Call Android. NewScene. From: com.tvo.events.Event.newScene"},
      {"ResumeSceneEvent", v([] { B::ResumeSceneEvent(); }), "", "", "resumeScene()", "Call Android. ResumeSceneEvent"},
      {"PauseSceneEvent", v([] { B::PauseSceneEvent(); }), "", "", "pauseScene()", "Call Android. PauseSceneEvent"},
      {"ApplicationInactiveEvent", v([] { B::ApplicationInactiveEvent(); }), "", "", "applicationInactive()", "Call Android. ApplicationInactiveEvent"},
      {"OrientationChangeEvent", v([] { B::OrientationChangeEvent(); }), "", "", "", "Call Android. OrientationChangeEvent. orientation: LandscapeLeft"},
      {"RemoveAdListener", v([] { B::RemoveAdListener("KivEvents", "video"); }), "", "", "removeAdListener(KivEvents, video)", "Call Android. RemoveAdListener. gameObjectName: KivEvents; bannerType: video"},
      {"EnableCross", v([] { B::EnableCross("KivEvents"); }), "", "", "enableCross(KivEvents, onCrossClicked)", "Call Android. EnableCross. gameObjectName: KivEvents"},
      {"DisableAd", v([] { B::DisableAd("KivEvents"); }), "", "", "disableAd(KivEvents, AdDisabledMessageHandler)", "Call Android. DisableAd. gameObjectName: KivEvents"},
      {"EnableAd", v([] { B::EnableAd("KivEvents"); }), "", "", "enableAd(KivEvents, AdEnabledMessageHandler)", "Call Android. EnableAd. gameObjectName: KivEvents"},
      {"SetBannerVisible", v([] { B::SetBannerVisible(true); }), "", "", "setBannerVisible(true)", "Call Android. SetBannerVisible to True"},
      {"IsAdDisabled", [] { return T(B::IsAdDisabled()); }, "True", "False", "isAdDisabled()", "Call Android. IsAdDisabled: True"},
      {"SetInterstitialListener", [] { return T(B::SetInterstitialListener("KivEvents")); }, "True", "False", "setInterstitialListener(KivEvents)", "Call Android. SetInterstitialListener. gameObjectName: KivEvents"},
      {"RemoveInterstitialListener", v([] { B::RemoveInterstitialListener(); }), "", "", "removeInterstitialListener()", "Call Android. RemoveInterstitialListener"},
      {"IsInterstitialReady", [] { return T(B::IsInterstitialReady()); }, "True", "False", "isInterstitialReady()", "Call Android. IsInterstitialReady: True"},
      {"IsPolicyReady", [] { return T(B::IsPolicyReady()); }, "True", "False", "isPolicyReady()", "Call Android. IsPolicyReady: True"},
      {"setInterstitialDelay", [] { return T(B::setInterstitialDelay(30)); }, "True", "False", "setInterstitialDelay(30)", "Call Android. setInterstitialDelay: True"},
      {"getCurrentInterstitialDelay", [] { return std::to_string(B::getCurrentInterstitialDelay()); }, "45", "0", "getCurrentInterstitialDelay()", "Call Android. getCurrentInterstitialDelay: 45"},
      {"ShowInterstitial", v([] { B::ShowInterstitial(); }), "", "", "showInterstitial()", "Call Android. ShowInterstitial"},
      {"ShowPolicyContent", v([] { B::ShowPolicyContent(); }), "", "", "showPolicyContent()", "Call Android. ShowPolicyContent"},
      {"ShowRegisterPolicyContent", v([] { B::ShowRegisterPolicyContent(); }), "", "", "showRegisterPolicyContent()", "Call Android. ShowRegisterPolicyContent"},
      {"TimeAfterInterstitial", [] { return std::to_string(B::TimeAfterInterstitial()); }, "12", "0", "timeAfterInterstitial()", "Call Android. TimeAfterInterstitial: 12"},
      {"ShowRewardedVideo", v([] { B::ShowRewardedVideo(); }), "", "", "showRewardedVideo()", "Call Android. ShowRewardedVideo"},
      {"IsRewardedVideoReady", [] { return T(B::IsRewardedVideoReady()); }, "True", "False", "isRewardedVideoReady()", "Call Android. IsRewardedVideoReady: True"},
      {"IsCommercialReady", [] { return T(B::IsCommercialReady()); }, "True", "False", "isCommercialInterstitialReady()", "Call Android. IS_COMMERCIAL_READY: True"},
      {"GetBannerWidth", [] { return std::to_string(B::GetBannerWidth()); }, "320", "0", "getBannerWidth()", "Call Android. GetBannerWidth"},
      {"GetBannerHeight", [] { return std::to_string(B::GetBannerHeight()); }, "50", "0", "getBannerHeight()", "Call Android. GetBannerHeight"},
      {"GetPrivacyUrl", [] { return B::GetPrivacyUrl(); }, "https://p", "", "getPrivacyUrl()", "Call Android. GetPrivacyUrl"},
      {"GetEulaUrl", [] { return B::GetEulaUrl(); }, "https://e", "", "getEulaUrl()", "Call Android. GetEulaUrl"},
      {"GetTosUrl", [] { return B::GetTosUrl(); }, "https://t", "", "getTosUrl()", "Call Android. GetTosUrl"},
      {"GetRegisterText", [] { return B::GetRegisterText(); }, "Register", "", "getRegisterText()", "Call Android. GetRegisterText"},
      {"Share", v([] { B::Share("vk", StringMap{{"text", "Mars"}, {"link", "https://m"}}); }), "", "", "share(vk, {text=Mars, link=https://m})", "Call Android. Share"},
      {"CheckInternetAccess", v([] { B::CheckInternetAccess("https://c"); }), "", "", "checkInternetAccess(https://c)", "Call Android. CheckInternetAccess"},
      {"StartInternetChecking", v([] { B::StartInternetChecking("https://c", 5); }), "", "", "startInternetChecking(https://c, 5)", "Call Android. StartInternetChecking"},
      {"StopInternetChecking", v([] { B::StopInternetChecking(); }), "", "", "stopInternetChecking()", "Call Android. StopInternetChecking"},
      {"StartGDPR", v([] { B::StartGDPR(); }), "", "", "", "Call Android. StartGDPR", true},
      {"IsPolicyShown", [] { return T(B::IsPolicyShown()); }, "False", "False", "", "Call Android. IsPolicyShown", true},
      {"IsBasePolicyRequired", [] { return T(B::IsBasePolicyRequired()); }, "False", "False", "", "Call Android. IsBasePolicyRequired", true},
      {"IsRegisterPolicyRequired", [] { return T(B::IsRegisterPolicyRequired()); }, "False", "False", "", "Call Android. IsRegisterPolicyRequired", true},
      {"IsBasePolicyAccepted", [] { return T(B::IsBasePolicyAccepted()); }, "False", "False", "", "Call Android. IsBasePolicyAccepted", true},
      {"IsRegisterPolicyAccepted", [] { return T(B::IsRegisterPolicyAccepted()); }, "False", "False", "", "Call Android. IsRegisterPolicyAccepted", true},
      {"IsRegisterPolicyRevoked", [] { return T(B::IsRegisterPolicyRevoked()); }, "False", "False", "", "Call Android. IsRegisterPolicyRevoked", true},
      {"GetPolicyError", [] { return B::GetPolicyError(); }, "", "", "", "Call Android. GetPolicyError", true},
  };
}

TEST_F(BridgeTest, AndroidCallsThePluginAndLogsItsDebugLines) {
  auto plugin = EventsPluginStandIn();
  // These seven answer true, the opposite of the neutral False, so a result that did not come from
  // the plugin would be noticed.
  for (const char* m : {"isAdDisabled", "setInterstitialListener", "isInterstitialReady", "isPolicyReady",
                        "setInterstitialDelay", "isRewardedVideoReady", "isCommercialInterstitialReady"})
    plugin.Method(m, true);
  plugin.Method("getCurrentInterstitialDelay", 45).Method("timeAfterInterstitial", 12);
  plugin.Method("getBannerWidth", 320).Method("getBannerHeight", 50);
  plugin.Method("getPrivacyUrl", std::string("https://p")).Method("getEulaUrl", std::string("https://e"));
  plugin.Method("getTosUrl", std::string("https://t")).Method("getRegisterText", std::string("Register"));
  // The answers are all set before installing, and the plugin is in place before the first bridge
  // call looks its class up.
  plugin.Install();
  // Debug mode is on for the whole table, because each row expects exactly one debug line.
  NativeBridge::SetDebugMode(true);

  for (auto& row : AndroidRows()) {
    SCOPED_TRACE(row.name);
    plugin.ClearCalls();
    log.Clear();
    EXPECT_EQ(row.call(), row.answer);
    std::vector<std::string> expectedCalls;
    // Tests the first character, so "" leaves the expected list empty and the plugin must then
    // have received nothing.
    if (*row.pluginCall) expectedCalls.push_back(row.pluginCall);
    EXPECT_EQ(plugin.calls(), expectedCalls);
    // Compares the full log and not just a match, so an extra line or an exception report fails
    // the row as well.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{(row.platformLog ? "" : kHub) + row.debugLine});
  }
  // Dozens of calls share one class lookup. The count is taken after the loop because it covers
  // all rows together.
  EXPECT_EQ(engine::NativeClasses().LookupCount(AndroidBridge::PLUGIN_CLASS), 1) << "the class handle is made once";
}

TEST_F(BridgeTest, WithoutThePluginEveryCallIsContainedAndGivesItsNeutralResult) {
  // The desktop registry is empty: each plugin call leaves one exception report and nothing else.
  for (auto& row : AndroidRows()) {
    SCOPED_TRACE(row.name);
    log.Clear();
    EXPECT_EQ(row.call(), row.neutral);
    EXPECT_EQ(log.CountType(LogType::Exception), *row.pluginCall ? 1 : 0);
    // The exception report counted above has to be the only entry. A row without a plugin call
    // leaves the log empty.
    EXPECT_EQ(log.entries.size(), *row.pluginCall ? 1u : 0u) << "no debug lines while debug mode is off";
  }
}

TEST_F(BridgeTest, AMissingMethodGivesFalseAndOneExceptionReport) {
  auto plugin = EventsPluginStandIn();
  // The class is present and only this one method is missing, so the failure arises in the call
  // and not in the class lookup. The report must name the method.
  plugin.Omit("isAdDisabled").Install();
  EXPECT_FALSE(NativeBridge::IsAdDisabled());
  EXPECT_EQ(log.CountType(LogType::Exception), 1);
  EXPECT_EQ(log.CountContaining("isAdDisabled"), 1);
}

TEST_F(BridgeTest, AddAdListenerAnnouncesEveryAttempt) {
  // Both lines appear although debug mode is off, unlike those of the other operations. On failure
  // the order is fixed: the attempt, the failure line, then the exception report.
  NativeBridge::AddAdListener("KivEvents", "banner");  // no plugin: fails
  EXPECT_EQ(log.Texts().at(0), kHub + "TRYING TO ADD LISTENER");
  EXPECT_EQ(log.Texts().at(1), kHub + "EXCEPTION AT ADD LISTENER");
  EXPECT_EQ(log.entries.at(2).type, LogType::Exception);
  EXPECT_EQ(log.entries.size(), 3u);

  auto plugin = EventsPluginStandIn();
  plugin.Install();
  log.Clear();
  // Called without a reset after the failure above, so a failed lookup must not be remembered:
  // once the plugin is installed the same bridge has to find it.
  NativeBridge::AddAdListener("KivEvents", "banner");
  EXPECT_EQ(plugin.calls(), std::vector<std::string>{"addAdListener(KivEvents, banner)"});
  EXPECT_EQ(log.Texts(), std::vector<std::string>{kHub + "TRYING TO ADD LISTENER"});
}

TEST_F(BridgeTest, SocialNetworksAreReadFromTheJsonArray) {
  auto plugin = EventsPluginStandIn();
  // An empty answer means no networks and is no error. Valid JSON that is not an array gives one
  // error, just like text that cannot be parsed, and both return an empty list.
  struct Case {
    const char* answer;
    std::vector<std::string> names;
    int errors;
  } cases[] = {
      {"", {}, 0},
      {R"(["fb", "vk", "ok"])", {"fb", "vk", "ok"}, 0},
      {R"({"fb": 1})", {}, 1},
      {"[broken", {}, 1},
  };
  for (auto& c : cases) {
    // The answer is replaced and installed again for each case, while the bridge is not reset
    // between them.
    plugin.Method("getSocialNetworks", std::string(c.answer)).Install();
    log.Clear();
    EXPECT_EQ(NativeBridge::GetSocialNetworks(), c.names) << c.answer;
    EXPECT_EQ(log.CountType(LogType::Error), c.errors) << c.answer;
  }
}

TEST_F(BridgeTest, OtherPlatformsOnlyLogInDebugMode) {
  // The label is the platform name as it appears in the debug lines, which for OSXPlayer is
  // "macOS" and for WSAPlayerX64 is "UWP".
  struct Case {
    engine::RuntimePlatform platform;
    std::string label;
  } cases[] = {
      {engine::RuntimePlatform::LinuxPlayer, "Linux"},
      {engine::RuntimePlatform::OSXPlayer, "macOS"},
      {engine::RuntimePlatform::WSAPlayerX64, "UWP"},
  };
  auto plugin = EventsPluginStandIn();
  // The plugin would answer true, so the False results below show that these platforms do not ask
  // it.
  plugin.Method("isAdDisabled", true).Install();
  for (auto& c : cases) {
    // Besides preparing for the new platform, this switches debug mode off again, which the first
    // silent call of each round depends on.
    NativeBridge::ResetForTests();
    rt.app.platform = c.platform;
    log.Clear();
    EXPECT_FALSE(NativeBridge::IsAdDisabled());
    NativeBridge::SetDebugMode(true);
    EXPECT_FALSE(NativeBridge::IsAdDisabled());
    EXPECT_EQ(NativeBridge::getCurrentInterstitialDelay(), 0);
    NativeBridge::ShowInterstitial();
    std::string call = kHub + "Call " + c.label + ". ";
    // Four calls but three lines: the first IsAdDisabled ran before debug mode was on and logged
    // nothing. The lines show the neutral results False and 0.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{call + "IsAdDisabled: False", call + "getCurrentInterstitialDelay: 0",
                                                     call + "ShowInterstitial"}));
  }
  // Checked after all three platforms, so a single plugin call from any of them would fail the
  // test.
  EXPECT_TRUE(plugin.calls().empty());
}

}  // namespace
