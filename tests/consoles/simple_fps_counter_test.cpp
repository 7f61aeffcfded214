#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "services/simple_fps_counter.h"
#include "tests/consoles/console_fixture.h"

namespace consoles_test {
namespace {

using SimpleFpsCounterTest = ConsoleTest;

TEST_F(SimpleFpsCounterTest, CountsFramesAndReadsPauseWhileTheClockStands) {
  auto* fps = engine::GameObject::Create("Fps")->AddComponent<SimpleFpsCounter>();
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(fps->label, "FPS: 60 (60-60)");
  EXPECT_FLOAT_EQ(fps->infoRect.width, 0.25f * 720) << "the rectangle follows the smaller screen side";

  engine::Time::set_timeScale(0);
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(fps->label, "Pause") << "the label turns to Pause while the clock stands, not only at start";

  engine::Time::set_timeScale(1);
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(fps->label, "FPS: 60 (60-60)");
}

TEST_F(SimpleFpsCounterTest, ReadsPauseFromTheStartAtTimeScaleZero) {
  engine::Time::set_timeScale(0);
  auto* fps = engine::GameObject::Create("Fps")->AddComponent<SimpleFpsCounter>();
  Frame();
  Frame();
  EXPECT_EQ(fps->label, "Pause");
}

}  // namespace
}  // namespace consoles_test
