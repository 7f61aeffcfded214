#include "engine/render/frustum.h"

#include <cmath>

namespace engine {

Frustum Frustum::FromViewProjection(const Mat4& m) {
  // Each clip-space bound -w <= x, y, z <= w is a combination of the matrix's rows.
  Vec4 row[4];
  for (int i = 0; i < 4; ++i) row[i] = Vec4(m[0][i], m[1][i], m[2][i], m[3][i]);
  Frustum f;
  f.planes[0] = row[3] + row[0];
  f.planes[1] = row[3] - row[0];
  f.planes[2] = row[3] + row[1];
  f.planes[3] = row[3] - row[1];
  f.planes[4] = row[3] + row[2];
  f.planes[5] = row[3] - row[2];
  for (Vec4& p : f.planes) {
    float len = glm::length(Vec3(p));
    if (len > 0) p /= len;
  }
  return f;
}

bool Frustum::Intersects(const Bounds& box) const {
  for (const Vec4& p : planes) {
    Vec3 n(p);
    float reach = glm::dot(glm::abs(n), box.extents);
    float side = glm::dot(n, box.center) + p.w;
    if (side < -reach) return false;  // NaN bounds compare false and stay drawn
  }
  return true;
}

}  // namespace engine
