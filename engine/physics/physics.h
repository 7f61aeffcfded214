#pragma once
// Ray casts against the hit shapes of the current runtime: enabled shapes on active objects.
//
//   RaycastHit hit;
//   if (Physics::Raycast(Camera::main()->ScreenPointToRay(Input::mousePosition()), &hit))
//     Select(hit.collider->gameObject());
#include <limits>
#include <vector>

#include "engine/core/camera.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

struct Physics {
  // The nearest hit within maxDistance; `hit` may be null.
  static bool Raycast(const Ray& ray, RaycastHit* hit, float maxDistance = std::numeric_limits<float>::infinity());
  static bool Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity()) {
    return Raycast(ray, nullptr, maxDistance);
  }
  // Every hit within maxDistance, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                            float maxDistance = std::numeric_limits<float>::infinity());
};

}  // namespace engine
