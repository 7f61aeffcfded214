#pragma once
// A quadratic Bézier curve through control points a, b, c.
//
//   Bezier3 curve(from, bend, to);
//   engine::Vec3 mid = curve.GetPoint(0.5f);
#include "engine/core/math.h"

class Bezier3 {
 public:
  engine::Vec3 a{0, 0, 0};
  engine::Vec3 b{0, 0, 0};
  engine::Vec3 c{0, 0, 0};

  Bezier3() = default;
  Bezier3(const engine::Vec3& a0, const engine::Vec3& b0, const engine::Vec3& c0) : a(a0), b(b0), c(c0) {}

  // (1 − t)² a + 2 t (1 − t) b + t² c
  engine::Vec3 GetPoint(float t) const;
};
