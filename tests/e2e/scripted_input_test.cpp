#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/runtime.h"
#include "engine/prefs/prefs_store.h"
#include "tests/e2e/run_orrery.h"

namespace {

// Screen points of the menu at 1280x720, counted from the top-left as in a screenshot.
constexpr const char* kSettingsButton = "640 333";
constexpr const char* kMusicSwitch = "954 346";

std::string WriteScript(const std::string& dir, const std::string& text) {
  std::string path = dir + "/input.txt";
  std::ofstream(path) << text;
  return path;
}

TEST(ScriptedInputTest, TapsOpenTheSettingsAndSwitchTheMusicOff) {
  std::string dir = TempDir("script");
  std::string script = WriteScript(dir, std::string("at 150 tap ") + kSettingsButton + "\nat 180 tap " +
                                            kMusicSwitch + "\n");
  OrreryRun r = RunOrrery("--frames 200 --screen 1280x720 --prefs " + dir + "/prefs.sqlite --input " + script);
  ASSERT_EQ(r.status, 0) << r.output;

  engine::Runtime rt;
  rt.log.set_echo(false);
  auto& store = rt.GetService<engine::PrefsStore>();
  ASSERT_TRUE(store.Open(dir + "/prefs.sqlite"));
  EXPECT_EQ(store.GetInt("music", -1), 0) << "the switch in the settings window was pressed";
  EXPECT_EQ(store.GetInt("sound", -1), -1) << "the sound switch was not touched";
  std::filesystem::remove_all(dir);
}

TEST(ScriptedInputTest, MalformedScriptIsRefusedNamingTheLine) {
  std::string dir = TempDir("script");
  std::string script = WriteScript(dir, "at 10 tap 1 2\nat twelve tap 3 4\n");
  OrreryRun r = RunOrrery("--frames 20 --input " + script);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("line 2"), std::string::npos) << r.output;
  std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// Width and height from a PNG's header; {0, 0} when the file is not a PNG.
std::pair<unsigned, unsigned> PngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char h[24] = {};
  in.read(reinterpret_cast<char*>(h), sizeof h);
  if (!in || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
  auto be = [&](int at) { return unsigned(h[at]) << 24 | unsigned(h[at + 1]) << 16 | unsigned(h[at + 2]) << 8 | h[at + 3]; };
  return {be(16), be(20)};
}

TEST(ScreenshotTest, MenuPictureIsWrittenAtTheScreenSize) {
  std::string dir = TempDir("shot");
  OrreryRun r = RunOrrery("--frames 240 --screenshot " + dir + "/menu.png");
  if (r.Find("Display: offscreen") < 0) {
    std::filesystem::remove_all(dir);
    GTEST_SKIP() << "no GL driver for offscreen drawing: " << r.output;
  }
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(PngSize(dir + "/menu.png"), std::make_pair(1280u, 720u));
  std::filesystem::remove_all(dir);
}

}  // namespace
