#include "solar/bezier3.h"

engine::Vec3 Bezier3::GetPoint(float t) const {
  float u = 1 - t;
  return a * (u * u) + b * (2 * t * u) + c * (t * t);
}
