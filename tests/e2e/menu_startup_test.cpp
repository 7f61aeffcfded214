#include <gtest/gtest.h>

#include "tests/e2e/run_orrery.h"

namespace {

// A clean start reaches the menu through the loading scene within two seconds (120 frames at 60 Hz).
TEST(MenuStartupTest, ACleanStartReachesTheMenuWithoutErrors) {
  OrreryRun r = RunOrrery("--frames 120");
  ASSERT_EQ(r.status, 0) << r.output;
  int first = r.Find("info Scene loaded: SceneCustomCode");
  int loading = r.Find("info Scene loaded: loading");
  int menu = r.Find("info Scene loaded: menu");
  ASSERT_GE(first, 0) << r.output;
  EXPECT_GT(loading, first);
  EXPECT_GT(menu, loading) << r.output;
  EXPECT_GE(r.Find("info Localizator: Default Language is English"), 0);
  for (const std::string& line : r.log)
    EXPECT_TRUE(line.rfind("error ", 0) != 0 && line.rfind("exception ", 0) != 0) << line;
}

}  // namespace
