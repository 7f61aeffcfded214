/*
 * Checks the scalar, angle and vector helpers and the seeded random source on chosen values. Most
 * cases sit at a limit: clamped factors, goals a step must not pass, wrapping below zero, and
 * whether a range includes its upper end.
 */
#include "engine/core/mathf.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace engine {
namespace {

struct AngleCase {
  float a, b, t, lerp, delta;
};

TEST(MathfTest, AnglesTakeTheShorterWayRound) {
  // From 350 to 10 the difference is 20, not -340, and half way gives 360, so LerpAngle does not
  // wrap its result. At exactly 180 the positive way is taken, while 190 turns into -170.
  const AngleCase cases[] = {
      {10, 30, 0.5f, 20, 20},    {350, 10, 0.5f, 360, 20}, {10, 350, 0.5f, 0, -20},
      {0, 180, 1, 180, 180},     {0, 190, 1, -170, -170},  {720, 0, 0.5f, 720, 0},
      {0, 90, 2, 90, 90},  // the factor is clamped
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " -> " << c.b);
    EXPECT_NEAR(LerpAngle(c.a, c.b, c.t), c.lerp, 1e-3f);
    EXPECT_NEAR(DeltaAngle(c.a, c.b), c.delta, 1e-3f);
  }
}

TEST(MathfTest, StepsStopAtTheirGoal) {
  EXPECT_FLOAT_EQ(Lerp(0, 10, 1.5f), 10);
  EXPECT_FLOAT_EQ(Lerp(0, 10, -1), 0);
  EXPECT_FLOAT_EQ(MoveTowards(0, 1, 5), 1);
  EXPECT_FLOAT_EQ(MoveTowards(0, -1, 0.25f), -0.25f);
  EXPECT_FLOAT_EQ(Repeat(370, 360), 10);
  EXPECT_FLOAT_EQ(Repeat(-10, 360), 350);
  EXPECT_NEAR(glm::length(ClampMagnitude(Vec3(30, 40, 0), 10)), 10, 1e-4f);
  EXPECT_EQ(ClampMagnitude(Vec3(3, 4, 0), 10), Vec3(3, 4, 0));
  EXPECT_EQ(MoveTowards(Vec3(0), Vec3(0, 0, 2), 0.5f), Vec3(0, 0, 0.5f));
}

TEST(MathfTest, SmoothDampApproachesWithoutOvershoot) {
  // v carries the speed from one call to the next, so it lives outside the loop.
  float x = 0, v = 0;
  float previous = 0;
  for (int i = 0; i < 300; ++i) {
    x = SmoothDamp(x, 10, &v, 0.3f, 1.0f / 60);
    ASSERT_GE(x, previous);
    ASSERT_LE(x, 10.0f);
    previous = x;
  }
  EXPECT_NEAR(x, 10, 1e-2f);
  EXPECT_FLOAT_EQ(SmoothDamp(3, 10, &v, 0.3f, 0), 3);  // no time, no move
}

TEST(RandomTest, ASeedRepeatsTheSequenceAndRangesHoldTheirEnds) {
  Runtime rt;
  Random::InitState(7);
  float a = Random::Range(0.0f, 360.0f);
  int b = Random::Range(0, 10);
  Random::InitState(7);
  EXPECT_EQ(Random::Range(0.0f, 360.0f), a);
  EXPECT_EQ(Random::Range(0, 10), b);
  for (int i = 0; i < 1000; ++i) {
    float f = Random::Range(0.0f, 1.0f);
    ASSERT_TRUE(f >= 0 && f <= 1);
    int n = Random::Range(2, 5);
    ASSERT_TRUE(n >= 2 && n < 5);
  }
  // The integer range leaves out its upper end, so equal ends would leave nothing to choose; the
  // start is returned.
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

}  // namespace
}  // namespace engine
