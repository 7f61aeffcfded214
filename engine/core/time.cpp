#include "engine/core/time.h"

#include "engine/core/runtime.h"

namespace engine {

static TimeState& T() { return Runtime::Current().time; }

float Time::deltaTime() { return float(T().inFixedStep ? T().fixedDeltaTime : T().deltaTime); }
float Time::unscaledDeltaTime() { return float(T().unscaledDeltaTime); }
float Time::timeScale() { return float(T().timeScale); }
void Time::set_timeScale(float s) { T().timeScale = s < 0 ? 0 : s; }
float Time::fixedDeltaTime() { return float(T().fixedDeltaTime); }
void Time::set_fixedDeltaTime(float s) {
  if (s > 0) T().fixedDeltaTime = s;
}
float Time::time() { return float(T().inFixedStep ? T().fixedTime : T().time); }
float Time::unscaledTime() { return float(T().unscaledTime); }
float Time::realtimeSinceStartup() { return float(T().realtimeSinceStartup); }
float Time::timeSinceLevelLoad() { return float(T().time - T().levelLoadTime); }
long Time::frameCount() { return T().frameCount; }

}  // namespace engine
