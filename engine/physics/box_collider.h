#pragma once
// A box hit shape: `size` along the object's own axes around `center`, turned and scaled with the object.
//
//   auto* b = panel->AddComponent<BoxCollider>();
//   b->size = {2, 1, 0.1f};
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vec3 size{1, 1, 1};

 protected:
  bool Intersect(const Ray& ray, float maxDistance, float* distance, Vec3* normal) const override;
};

}  // namespace engine
