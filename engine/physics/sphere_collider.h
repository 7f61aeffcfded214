#pragma once
// A sphere hit shape. Its world radius is `radius` times the largest of the object's scale factors,
// so it stays a sphere under uneven scale.
//
//   auto* s = planet->AddComponent<SphereCollider>();
//   s->radius = 0.5f;
#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  Vec3 worldCenter() const;
  float worldRadius() const;

 protected:
  bool Intersect(const Ray& ray, float maxDistance, float* distance, Vec3* normal) const override;
};

}  // namespace engine
