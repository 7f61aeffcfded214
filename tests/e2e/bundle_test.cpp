#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/run_orrery.h"

namespace e2e_test {
namespace {

// The build's data folder with the bonus bundle switched on: the first start downloads the bundle over
// file://, shows the download bar, then the loading scene opens the bundle's scene.
TEST(BonusBundle, TheBundleSceneOpensWithTheSwitchOn) {
  const std::string shot = std::string(ORRERY_BINARY_DIR) + "/bonus-bundle.png";
  std::filesystem::remove(shot);
  OrreryRun run = RunOrrery(std::string("--data ") + ORRERY_BONUS_DATA + " --frames 240 --screenshot " + shot);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_GE(run.Find("AssetBundle successfully cached: \n/bonus.scene.json"), 0) << run.output;
  EXPECT_GE(run.Find("Scene loaded: bonus"), 0) << run.output;
  for (const std::string& line : run.log) {
    EXPECT_NE(line.rfind("error ", 0), 0u) << line;
    EXPECT_NE(line.rfind("exception ", 0), 0u) << line;
  }
  EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
}  // namespace e2e_test
