#pragma once
// What a ray cast found: the shape, the world point and surface normal, and the distance along the ray.
#include "engine/core/math.h"

namespace engine {

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};  // unit length, pointing out of the shape
  float distance = 0;
};

}  // namespace engine
