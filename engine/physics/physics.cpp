#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/physics/collider.h"

namespace engine {

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
  std::vector<RaycastHit> hits;
  for (Collider* c : Runtime::Current().world.FindObjectsOfType<Collider>()) {
    RaycastHit h;
    if (c->Raycast(ray, &h, maxDistance)) hits.push_back(h);
  }
  // Stable: equal distances keep creation order, so results do not depend on the sort.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  });
  return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance) {
  bool found = false;
  RaycastHit best;
  for (Collider* c : Runtime::Current().world.FindObjectsOfType<Collider>()) {
    RaycastHit h;
    if (c->Raycast(ray, &h, maxDistance) && (!found || h.distance < best.distance)) {
      best = h;
      found = true;
    }
  }
  if (found && hit) *hit = best;
  return found;
}

}  // namespace engine
