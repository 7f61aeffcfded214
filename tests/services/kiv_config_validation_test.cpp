#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "service_fixture.h"
#include "services/kiv_json.h"

namespace services_test {
namespace {

using P = KivProjectInfoInside;
using B = KivBuildParamsInside;

// A change to one of the valid files: the root object and the object holding the file's fields.
using Change = std::function<void(KivJsonObject& root, KivJsonObject& fields)>;

std::string Changed(const char* base, const char* fieldsKey, bool inArray, const Change& change) {
  KivJsonValue doc = KivJSON::JsonDecode(base);
  KivJsonObject& root = *doc.GetObject();
  KivJsonValue* holder = root.Find(fieldsKey);
  KivJsonObject& fields = inArray ? *holder->GetArray()->front().GetObject() : *holder->GetObject();
  change(root, fields);
  return *KivJSON::JsonEncode(doc);
}
std::string Build(const Change& c) { return Changed(kBuildFile, "build_params", true, c); }
std::string Project(const Change& c) { return Changed(kProjectFile, "project_info", false, c); }

Change Remove(const char* key) {
  return [key](KivJsonObject&, KivJsonObject& f) { f.Remove(key); };
}
Change Put(const char* key, KivJsonValue v) {
  return [key, v](KivJsonObject&, KivJsonObject& f) { f.Set(key, v); };
}
Change PutBanner(const char* key, KivJsonValue v) {
  return [key, v](KivJsonObject&, KivJsonObject& f) { f.Find("banner_position")->GetObject()->Set(key, v); };
}
Change RemoveBanner(const char* key) {
  return [key](KivJsonObject&, KivJsonObject& f) { f.Find("banner_position")->GetObject()->Remove(key); };
}

struct Row {
  std::string text;
  std::string message;
};

struct KivConfigValidationTest : ServiceTest {
  void ExpectFailure(bool buildFile, const Row& row) {
    lines.clear();
    rt.app.quitRequested = false;
    rt.app.exitStatus = 0;
    KivParseJsonConfig::ResetForTests();
    bool ok = buildFile ? KivParseJsonConfig::ParseBuildParams(row.text) : KivParseJsonConfig::ParseProjectInfo(row.text);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Errors(), std::vector<std::string>{"KivConfigParser: " + row.message});
    EXPECT_TRUE(rt.app.quitRequested);
    EXPECT_EQ(rt.app.exitStatus, 1) << "a broken configuration must not end as success";
    EXPECT_FALSE(buildFile ? B::_loaded : P::_loaded);
  }
};

TEST_F(KivConfigValidationTest, EveryBuildFileMessage) {
  const std::string pre = "kiv_builds.txt: build_params: ";
  const Row rows[] = {
      {"[1, 2]", "kiv_builds.txt parsing failed!"},
      {"{\"build_params\": ", "kiv_builds.txt parsing failed!"},
      {R"({"other": []})", "kiv_builds.txt: build_params field parsing failed!"},
      {R"({"build_params": {"bundle": "x"}})", "kiv_builds.txt: build_params field parsing failed!"},
      {R"({"build_params": []})", "kiv_builds.txt: build_params field parsing failed!"},
      {Build(Remove("bundle")), pre + "bundle field parsing failed!"},
      {Build(Put("bundle", "")), pre + "bundle field is empty!"},
      {Build(Put("bundle", 5)), pre + "bundle field parsing failed!"},
      {Build(Remove("innerID")), pre + "innerID field parsing failed!"},
      {Build(Put("innerID", "")), pre + "innerID field is empty!"},
      {Build(Remove("platform")), pre + "platform field parsing failed!"},
      {Build(Put("platform", "")), pre + "platform field is empty!"},
      {Build(Remove("language")), pre + "language field parsing failed!"},
      {Build(Put("language", "US")), pre + "language field parsing failed!"},
      {Build(Put("language", KivJsonArray{"US", nullptr})), pre + "language field parsing failed!"},
      {Build(Remove("has_banner")), pre + "has_banner field parsing failed!"},
      {Build(Remove("build_type")), pre + "build_type field parsing failed!"},
      {Build(Put("build_type", "")), pre + "build_type field is empty!"},
      {Build(Put("build_type", "Release")), pre + "build_type field has invalid value!"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    ExpectFailure(true, row);
  }
}

TEST_F(KivConfigValidationTest, EveryProjectFileMessage) {
  const std::string pre = "kiv_project.txt: project_info: ";
  const std::string pos = pre + "banner_position: ";
  const Row rows[] = {
      {"\"text\"", "kiv_project.txt field parsing failed!"},
      {R"({"project_info": []})", "kiv_project.txt: project_info field parsing failed!"},
      {R"({"available_languages": []})", "kiv_project.txt: project_info field parsing failed!"},
      {Project(Remove("available_languages")), pre + "available_languages field parsing failed!"},
      {Project(Remove("banner_method")), pre + "banner_method field parsing failed!"},
      {Project(Put("banner_method", "")), pre + "banner_method field is empty!"},
      {Project(Put("banner_method", "None")), pre + "banner_method field has invalid value!"},
      {Project(Remove("banner_position")), pre + "banner_position field parsing failed!"},
      {Project(Put("banner_position", "center")), pre + "banner_position field parsing failed!"},
      {Project(RemoveBanner("x")), pos + "x field parsing failed!"},
      {Project(PutBanner("x", "")), pos + "x field is empty!"},
      {Project(PutBanner("x", "top")), pos + "x field has invalid value!"},
      {Project(RemoveBanner("y")), pos + "y field parsing failed!"},
      {Project(PutBanner("y", "")), pos + "y field is empty!"},
      {Project(PutBanner("y", "left")), pos + "y field has invalid value!"},
      {Project(Remove("orientation")), pre + "orientation field parsing failed!"},
      {Project(Put("orientation", "")), pre + "orientation field is empty!"},
      {Project(Put("orientation", "landscape")), pre + "orientation field has invalid value!"},
      {Project(Remove("resolutions")), pre + "resolutions field parsing failed!"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    ExpectFailure(false, row);
  }
}

TEST_F(KivConfigValidationTest, NothingAfterTheFailureIsParsed) {
  ASSERT_FALSE(KivParseJsonConfig::ParseBuildParams(Build(Put("platform", ""))));
  EXPECT_EQ(B::bundle, "org.orrery.test") << "values before the failure are stored";
  EXPECT_TRUE(B::language.empty());
  EXPECT_TRUE(B::build_type.empty());

  ASSERT_FALSE(KivParseJsonConfig::ParseProjectInfo(Project(PutBanner("y", "middle"))));
  EXPECT_EQ(P::bannerPosition, banPos{}) << "x and y are stored together, only once both validated";
  EXPECT_TRUE(P::orientation.empty());
}

TEST_F(KivConfigValidationTest, ValidBuildFileFillsTheHolder) {
  std::string text = R"({"build_params": [{"bundle": " ", "innerID": "id", "platform": "android",
    "language": ["US", 2, true], "has_banner": false, "build_type": "screenshot"}, {"bundle": "second"}]})";
  ASSERT_TRUE(KivParseJsonConfig::ParseBuildParams(text));
  EXPECT_TRUE(Errors().empty());
  EXPECT_FALSE(rt.app.quitRequested);
  EXPECT_EQ(B::bundle, " ") << "a blank bundle is not empty; only the first build object counts";
  EXPECT_EQ(B::platform, "android");
  EXPECT_EQ(B::language, (std::vector<std::string>{"US", "2", "True"}));
  EXPECT_FALSE(B::hasBanner);
  EXPECT_EQ(B::build_type, "screenshot");
  EXPECT_TRUE(B::_loaded);
}

TEST_F(KivConfigValidationTest, ProjectFileValuesAndDefaults) {
  std::string text = Project([](KivJsonObject& root, KivJsonObject& info) {
    info.Set("available_languages", KivJsonArray{});
    info.Set("cross_ad", true);  // only the top-level key counts
    info.Set("quality_settings",
             KivJsonArray{KivJsonObject::FromEntries({{"ram", "1024"}, {"quality_level", 2}}), 7,
                          KivJsonObject::FromEntries({{"ram", 2048.5}, {"master_texture_limit", 1}})});
    root.Set("enable_kivlogger_console", "false");
    root.Set("custom_code_debug", false);
    root.Set("app_id", "12");
    root.Set("balancer_app_id", true);
    root.Set("auto_interstitial_scenes", KivJsonArray{"menu", "menu"});
    root.Set("debug_mode_for_plugins", "kivevents");
  });
  ASSERT_TRUE(KivParseJsonConfig::ParseProjectInfo(text));
  EXPECT_TRUE(P::availableLanguages.empty());
  EXPECT_FALSE(P::crossAd);
  ASSERT_TRUE(P::customQualitySettings);
  EXPECT_EQ(*P::customQualitySettings,
            (std::vector<CustomQualitySetting>{{1024, 2, 0}, {0, 0, 0}, {0, 0, 1}}));
  EXPECT_EQ(P::enableKivLoggerConsole, std::optional<std::string>("false")) << "any string counts as switched on";
  EXPECT_EQ(P::customCodeDebug, "False");
  EXPECT_EQ(P::app_id, 12);
  EXPECT_EQ(P::balancer_app_id, 0);
  ASSERT_TRUE(P::autoInterstitialScenes);
  EXPECT_EQ(*P::autoInterstitialScenes, (std::vector<std::string>{"menu", "menu"}));
  EXPECT_TRUE(P::debugModeForPlugins.empty());
  // Absent keys.
  EXPECT_FLOAT_EQ(P::startScreenOpacity, 0.95f);
  EXPECT_EQ(P::interstitialDelay, 60);
  EXPECT_TRUE(P::advertisingAtTheStart);
  EXPECT_FALSE(P::eventConsole);
  EXPECT_EQ(P::resolutions, (std::vector<std::string>{"1280x720", "1920x1080"}));
  EXPECT_EQ(P::bannerPosition, (banPos{"center", "bottom"}));

  KivParseJsonConfig::ResetForTests();
  ASSERT_TRUE(KivParseJsonConfig::ParseProjectInfo(Project([](KivJsonObject& root, KivJsonObject& info) {
    info.Remove("quality_settings");
    root.Set("enable_kivlogger_console", true);
    root.Set("start_screen_opacity", "0.5");
    root.Set("interstitial_delay", 30);
    root.Set("event-console", true);
    root.Set("auto_interstitial_scenes", "menu");
  })));
  EXPECT_FALSE(P::customQualitySettings);
  EXPECT_FALSE(P::enableKivLoggerConsole) << "a boolean is not kept";
  EXPECT_EQ(P::customCodeDebug, "");
  EXPECT_FLOAT_EQ(P::startScreenOpacity, 0.5f);
  EXPECT_EQ(P::interstitialDelay, 30);
  EXPECT_TRUE(P::eventConsole);
  EXPECT_FALSE(P::autoInterstitialScenes);
}

TEST_F(KivConfigValidationTest, TraceListsEveryStoredValueWhenSwitchedOn) {
  KivParseJsonConfig::printDebug = true;
  ASSERT_TRUE(KivParseJsonConfig::ParseBuildParams(kBuildFile));
  std::vector<std::string> texts;
  for (auto& l : lines) texts.push_back(l.text);
  const std::string p = "KivConfigParser: ";
  EXPECT_EQ(texts, (std::vector<std::string>{
                       p + "kiv_builds.txt parse:", p + "KivBuildParams.bundle = org.orrery.test",
                       p + "KivBuildParams.innerID = orrery", p + "KivBuildParams.platform = linux",
                       p + "KivBuildParams.language[0] = US", p + "KivBuildParams.language[1] = RU",
                       p + "KivBuildParams.hasBanner = True", p + "KivBuildParams.buildType = release",
                       p + "kiv_builds.txt was parsed successfully!"}));
}

TEST_F(KivConfigValidationTest, SnapshotsAreNullUntilLoadedThenIndependentCopies) {
  EXPECT_FALSE(KivParseJsonConfig::GetKivBuildParams());
  EXPECT_FALSE(KivParseJsonConfig::GetKivProjectInfo());
  ASSERT_TRUE(KivParseJsonConfig::ParseBuildParams(kBuildFile));
  ASSERT_TRUE(KivParseJsonConfig::ParseProjectInfo(
      Project([](KivJsonObject& root, KivJsonObject&) { root.Set("auto_interstitial_scenes", KivJsonArray{"menu"}); })));

  auto build = KivParseJsonConfig::GetKivBuildParams();
  ASSERT_TRUE(build);
  EXPECT_TRUE(build->_loaded);
  build->language.push_back("FR");
  EXPECT_EQ(B::language, (std::vector<std::string>{"US", "RU"}));
  EXPECT_EQ(KivParseJsonConfig::GetKivBuildParams()->language.size(), 2u) << "each call is a fresh copy";

  auto project = KivParseJsonConfig::GetKivProjectInfo();
  ASSERT_TRUE(project);
  EXPECT_TRUE(project->customQualitySettings.empty()) << "an absent list is an empty copy";
  EXPECT_EQ(project->autoInterstitialScenes, P::autoInterstitialScenes) << "the scene list is shared";
}

TEST(KivConfigAllowedValues, ExactCaseSensitiveMembership) {
  EXPECT_TRUE(KivParseJsonConfig::IsValid("test", KivParseJsonConfig::validValuesBuildType));
  EXPECT_FALSE(KivParseJsonConfig::IsValid("Test", KivParseJsonConfig::validValuesBuildType));
  EXPECT_FALSE(KivParseJsonConfig::IsValid("test ", KivParseJsonConfig::validValuesBuildType));
  EXPECT_TRUE(KivParseJsonConfig::IsValid("pud", KivParseJsonConfig::validValuesOrientation));
  EXPECT_TRUE(KivParseJsonConfig::IsValid("script", KivParseJsonConfig::validValuesBannerMethod));
}

}  // namespace
}  // namespace services_test
