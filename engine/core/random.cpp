#include "engine/core/random.h"

#include <cmath>

namespace engine {

float Random::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  // The closed interval: uniform_real_distribution alone never yields `max`.
  std::uniform_real_distribution<float> d(min, std::nextafter(max, max + 1.0f));
  float v = d(Engine());
  return v > max ? max : v;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(Engine());
}

}  // namespace engine
