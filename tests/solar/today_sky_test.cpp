// Planets placed at their mean longitude for a fixed date when "planets where they really are today" is on.
#include <cmath>
#include <fstream>
#include <sstream>

#include "shell/learning_settings.h"
#include "solar/mean_longitude.h"
#include "solar/today_sky_phase.h"
#include "solar_motion_fixture.h"

namespace solar_test {
namespace {

constexpr std::time_t kNewYear2024 = 1704067200;  // 2024-01-01 00:00:00 UTC

TEST(MeanLongitude, FollowsThePublishedTableForAFixedDate) {
  EXPECT_NEAR(*MeanLongitudeDegrees("earth", 946728000), 100.46457166, 1e-9) << "at J2000 the table's value";
  struct Case {
    const char* id;
    double degrees;
  } cases[] = {{"earth", 99.8212}, {"mars", 268.8572}, {"jupiter", 42.6940}};
  for (const auto& c : cases) EXPECT_NEAR(*MeanLongitudeDegrees(c.id, kNewYear2024), c.degrees, 1e-3) << c.id;
  EXPECT_FALSE(MeanLongitudeDegrees("moon", kNewYear2024));
  EXPECT_FALSE(MeanLongitudeDegrees("sun", kNewYear2024));
}

TEST(MeanLongitude, TheCodeHoldsTheCitedTable) {
  std::ifstream in(std::string(ORRERY_SOURCE_DIR) + "/tools/catalogue_data/planet_mean_longitudes.csv");
  std::string line;
  std::getline(in, line);
  int rows = 0;
  while (std::getline(in, line)) {
    std::stringstream fields(line);
    std::string id, longitude, rate;
    std::getline(fields, id, ',');
    std::getline(fields, longitude, ',');
    std::getline(fields, rate, ',');
    ASSERT_TRUE(MeanLongitudeDegrees(id, 946728000)) << id;
    double expected = std::fmod(std::stod(longitude) + 360, 360);
    EXPECT_NEAR(*MeanLongitudeDegrees(id, 946728000), expected, 1e-9) << id;
    double oneCentury = std::fmod(std::stod(longitude) + std::stod(rate), 360);
    EXPECT_NEAR(*MeanLongitudeDegrees(id, 946728000 + 3155760000), oneCentury < 0 ? oneCentury + 360 : oneCentury, 1e-6) << id;
    ++rows;
  }
  EXPECT_EQ(rows, 9);
}

struct TodaySky : SolarFixture {
  TodaySky() { TodaySkyPhase::clock = [] { return kNewYear2024; }; }
  ~TodaySky() override {
    TodaySkyPhase::clock = [] { return std::time(nullptr); };
    LearningSettings::ResetForTests();
  }
  Transform* Planet(const std::string& id, Vec3 local) {
    Transform* sun = Body("Sun", {5, 0, 0});
    auto* phase = Make<TodaySkyPhase>(id, [&](TodaySkyPhase& p) { p.bodyId = id; }, sun);
    phase->transform()->localPosition = local;
    return phase->transform();
  }
};

TEST_F(TodaySky, WhenOnAPlanetStartsAtTodaysLongitudeAtItsOwnDistance) {
  LearningSettings::todaySky = true;
  Transform* mars = Planet("mars", {0, 0.5f, 30});
  Frames(1);
  const double a = 268.8572 * M_PI / 180;
  EXPECT_NEAR(mars->localPosition.x, 30 * std::cos(a), 1e-3);
  EXPECT_NEAR(mars->localPosition.z, 30 * std::sin(a), 1e-3);
  EXPECT_FLOAT_EQ(mars->localPosition.y, 0.5f);
  EXPECT_TRUE(errors.empty());
}

TEST_F(TodaySky, WhenOffTheScenesPhaseStays) {
  LearningSettings::todaySky = false;
  Transform* mars = Planet("mars", {0, 0, 30});
  Frames(1);
  EXPECT_FLOAT_EQ(mars->localPosition.x, 0);
  EXPECT_FLOAT_EQ(mars->localPosition.z, 30);
}

}  // namespace
}  // namespace solar_test
