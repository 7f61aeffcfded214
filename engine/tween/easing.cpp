/*
 * Turns progress, clamped to 0..1, into a curve value that starts at 0 and ends at 1, give or take
 * float rounding.
 */
#include "engine/tween/easing.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  constexpr float kPi = 3.14159265358979f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    // The two halves mirror each other and meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives
    // 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::OutBack: {
      // This curve passes its target and settles back: t = 0.5 gives about 1.088, so setters
      // receive values beyond the end.
      const float c1 = 1.70158f, c3 = c1 + 1;
      return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    }
  }
  return t;
}

}  // namespace engine
