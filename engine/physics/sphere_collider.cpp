/*
 * Solves the ray-sphere quadratic in world space, taking centre and radius from the object's
 * transform; the outputs are written only on a hit.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace engine {

Vec3 SphereCollider::worldCenter() const { return transform()->TransformPoint(center); }

float SphereCollider::worldRadius() const {
  Vec3 s = glm::abs(transform()->lossyScale());
  return std::abs(radius) * std::max({s.x, s.y, s.z});
}

bool SphereCollider::Intersect(const Ray& ray, float maxDistance, float* distance, Vec3* normal) const {
  Vec3 c = worldCenter();
  float r = worldRadius();
  // Negated so that a NaN radius is rejected along with zero.
  if (!(r > 0)) return false;
  Vec3 oc = ray.origin - c;
  float c2 = glm::dot(oc, oc) - r * r;
  if (c2 <= 0) return false;  // starts inside or on the surface
  float b = glm::dot(oc, ray.direction);
  if (b >= 0) return false;   // moving away
  // Holds only for a unit direction: an origin 5 from the centre with radius 1 gives b = -5, c2 =
  // 24, disc = 1 and t = 4.
  float disc = b * b - c2;
  if (disc < 0) return false;
  float t = -b - std::sqrt(disc);
  if (t > maxDistance) return false;
  *distance = t;
  *normal = glm::normalize(ray.GetPoint(t) - c);
  return true;
}

}  // namespace engine
