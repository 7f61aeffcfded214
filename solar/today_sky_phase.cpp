#include "solar/today_sky_phase.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "shell/learning_settings.h"
#include "solar/mean_longitude.h"

void TodaySkyPhase::Start() {
  if (!LearningSettings::todaySky) return;
  std::optional<double> longitude = MeanLongitudeDegrees(bodyId, clock());
  if (!longitude) {
    engine::Debug::LogWarning("TodaySkyPhase on '" + gameObject()->name() + "': no mean longitude for '" + bodyId +
                              "'; the scene's phase stays.");
    return;
  }
  // The body's local position is its offset from the centre it orbits, in the x–z plane; the scene
  // measures phases from +x towards +z.
  engine::Transform& self = *transform();
  float radius = std::hypot(self.localPosition.x, self.localPosition.z);
  float a = static_cast<float>(*longitude * M_PI / 180.0);
  self.localPosition = {radius * std::cos(a), self.localPosition.y, radius * std::sin(a)};
}
