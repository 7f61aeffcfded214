#include "engine/physics/box_collider.h"

#include <cmath>
#include <limits>

#include "engine/core/transform.h"

namespace engine {

// The ray is taken into the box's own space, where the box is axis-aligned; an affine map keeps the
// ray parameter, so the entry parameter found there is the world distance along the unit ray.
bool BoxCollider::Intersect(const Ray& ray, float maxDistance, float* distance, Vec3* normal) const {
  Mat4 toWorld = transform()->localToWorldMatrix();
  if (!(std::abs(glm::determinant(glm::mat3(toWorld))) > 1e-12f)) return false;  // flattened to nothing
  Mat4 toLocal = glm::inverse(toWorld);
  Vec3 o = Vec3(toLocal * Vec4(ray.origin, 1));
  Vec3 d = Vec3(toLocal * Vec4(ray.direction, 0));
  Vec3 half = glm::abs(size) * 0.5f;
  Vec3 lo = center - half, hi = center + half;

  float tEnter = -std::numeric_limits<float>::infinity();
  float tExit = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  float enterSign = 0;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0) {
      if (o[i] < lo[i] || o[i] > hi[i]) return false;
      continue;
    }
    float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
    float sign = -1;  // entering through the low face
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1;
    }
    if (t1 > tEnter) {
      tEnter = t1;
      enterAxis = i;
      enterSign = sign;
    }
    tExit = std::min(tExit, t2);
  }
  // Starting inside (tEnter <= 0) is no hit, as for every shape.
  if (enterAxis < 0 || tEnter > tExit || tEnter <= 0 || tEnter > maxDistance) return false;
  Vec3 n{0, 0, 0};
  n[enterAxis] = enterSign;
  *distance = tEnter;
  *normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * n);
  return true;
}

}  // namespace engine
