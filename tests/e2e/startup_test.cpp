#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/e2e/run_orrery.h"

namespace {

// A clean start: the first scene starts the plugins, then "loading" and "menu" follow within two
// seconds (120 frames at 60 Hz), with the string tables' start-up lines and no error.
TEST(StartupTest, CleanStartReachesTheMenuThroughTheLoadingScene) {
  OrreryRun r = RunOrrery("--frames 120");
  ASSERT_EQ(r.status, 0) << r.output;
  int first = r.Find("info Scene loaded: SceneCustomCode");
  int plugins = r.Find("CustomResourceManager: Starts with plugins:");
  int loading = r.Find("info Scene loaded: loading");
  int menu = r.Find("info Scene loaded: menu");
  ASSERT_GE(first, 0) << r.output;
  EXPECT_GT(plugins, first);
  EXPECT_GT(loading, plugins);
  EXPECT_GT(menu, loading) << r.output;
  EXPECT_NE(r.log[plugins].find("Kiv Configs Parser"), std::string::npos) << "the plugins are listed, in order";
  EXPECT_GE(r.Find("info Localizator: Default Language is English"), 0);
  for (const std::string& line : r.log)
    EXPECT_TRUE(line.rfind("error ", 0) != 0 && line.rfind("exception ", 0) != 0) << line;
}

// A copy of the assets with one configuration file altered.
std::string DataWithBrokenBuildType() {
  namespace fs = std::filesystem;
  std::string dir = TempDir("data");
  fs::copy(std::string(ORRERY_SOURCE_DIR) + "/assets", dir, fs::copy_options::recursive);
  std::ifstream in(dir + "/kiv_builds.txt");
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  auto at = text.find("\"release\"");
  if (at != std::string::npos) text.replace(at, 9, "\"Release\"");
  std::ofstream(dir + "/kiv_builds.txt") << text;
  return dir;
}

// A copy of the assets whose build list ends with one more scene, "probe", holding one empty object.
std::string DataWithProbeScene() {
  namespace fs = std::filesystem;
  std::string dir = TempDir("data");
  fs::copy(std::string(ORRERY_SOURCE_DIR) + "/assets", dir, fs::copy_options::recursive);
  std::ofstream(dir + "/build.json") << R"({"scenes": ["SceneCustomCode", "loading", "menu", "probe"]})";
  std::ofstream(dir + "/scenes/probe.scene.json") << R"({"objects": [{"id": 1, "name": "Probe"}]})";
  return dir;
}

// --scene goes through the whole start-up and then to the scene asked for, in place of the menu.
TEST(StartupTest, SceneFlagStartsInTheChosenSceneAfterTheStartUp) {
  OrreryRun menu = RunOrrery("--frames 120 --scene menu");
  ASSERT_EQ(menu.status, 0) << menu.output;
  int plugins = menu.Find("CustomResourceManager: Starts with plugins:");
  int loading = menu.Find("info Scene loaded: loading");
  EXPECT_GE(plugins, 0) << menu.output;
  EXPECT_GT(loading, plugins);
  EXPECT_GT(menu.Find("info Scene loaded: menu"), loading) << menu.output;

  std::string data = DataWithProbeScene();
  OrreryRun probe = RunOrrery("--frames 120 --scene probe --data " + data);
  std::filesystem::remove_all(data);
  ASSERT_EQ(probe.status, 0) << probe.output;
  loading = probe.Find("info Scene loaded: loading");
  EXPECT_GE(probe.Find("Localizator: Default Language is English"), 0) << "the loader started the string tables";
  EXPECT_GT(probe.Find("info Scene loaded: probe"), loading) << probe.output;
  EXPECT_LT(probe.Find("Scene loaded: menu"), 0) << probe.output;
  for (const std::string& line : probe.log)
    EXPECT_TRUE(line.rfind("error ", 0) != 0 && line.rfind("exception ", 0) != 0) << line;
}

TEST(StartupTest, BrokenConfigurationEndsTheRunWithStatusOne) {
  std::string data = DataWithBrokenBuildType();
  OrreryRun r = RunOrrery("--frames 120 --data " + data);
  std::filesystem::remove_all(data);
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_TRUE(r.HasLine("error KivConfigParser: kiv_builds.txt: build_params: build_type field has invalid value!"))
      << r.output;
  EXPECT_LT(r.Find("Scene loaded: loading"), 0) << "start-up stops at the broken file";
}

}  // namespace

#include "engine/core/runtime.h"
#include "engine/prefs/prefs_store.h"

namespace {

TEST(StartupTest, EachLaunchIsCountedOnceInTheStoredSessionCount) {
  std::string dir = TempDir("prefs");
  std::string prefs = dir + "/prefs.sqlite";
  for (int run = 0; run < 2; ++run) {
    OrreryRun r = RunOrrery("--frames 30 --prefs " + prefs);
    ASSERT_EQ(r.status, 0) << r.output;
  }
  engine::Runtime rt;
  rt.log.set_echo(false);
  auto& store = rt.GetService<engine::PrefsStore>();
  ASSERT_TRUE(store.Open(prefs));
  EXPECT_EQ(store.GetInt("SessionCount", -1), 2);
  std::filesystem::remove_all(dir);
}

TEST(StartupTest, AndroidPlatformContainsEveryBridgeFailure) {
  OrreryRun r = RunOrrery("--frames 120 --platform android");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_GE(r.Find("info Scene loaded: loading"), 0);
  EXPECT_GE(r.Find("exception KivEvents: native class not found: com.tvo.events.Event"), 0);
}

}  // namespace
