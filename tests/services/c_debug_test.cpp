// CDebug's lines: kept in a development build for their duration, never kept in other builds.
#include <gtest/gtest.h>

#include "engine/core/debug_lines.h"
#include "engine/core/runtime.h"
#include "services/c_debug.h"

using engine::Color;
using engine::DebugLines;
using engine::Vec3;

namespace {

struct CDebugLinesTest : ::testing::Test {
  engine::Runtime rt;
  size_t Kept() {
    auto* lines = rt.FindService<DebugLines>();
    return lines ? lines->lines().size() : 0;
  }
};

TEST_F(CDebugLinesTest, DevelopmentBuildKeepsEachLineForItsDuration) {
  rt.app.isDevelopmentBuild = true;
  rt.Step(1.0 / 60);
  CDebug::DrawLine({0, 0, 0}, {1, 0, 0}, Color{1, 0, 0, 1});     // this frame only
  CDebug::DrawRay({0, 0, 0}, {0, 2, 0}, Color::White(), 0.5f);   // half a second
  ASSERT_EQ(Kept(), 2u);
  const DebugLines::Line& ray = rt.GetService<DebugLines>().lines()[1];
  EXPECT_EQ(ray.end, Vec3(0, 2, 0)) << "a ray ends at start + dir";

  rt.Step(1.0 / 60);  // the frame that drew them ends
  EXPECT_EQ(Kept(), 1u);
  rt.RunFrames(20, 1.0 / 60);
  EXPECT_EQ(Kept(), 1u) << "a third of a second in";
  rt.RunFrames(20, 1.0 / 60);
  EXPECT_EQ(Kept(), 0u);
}

TEST_F(CDebugLinesTest, OtherBuildsKeepNothing) {
  rt.app.isDevelopmentBuild = false;
  CDebug::DrawLine({0, 0, 0}, {1, 0, 0}, Color::White(), 10);
  CDebug::DrawRay({0, 0, 0}, {1, 0, 0});
  EXPECT_EQ(Kept(), 0u);
}

}  // namespace
