#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"

namespace engine {

namespace {

// Shapes that take part in a cast with `layerMask`, in creation order.
std::vector<Collider*> CollidersIn(uint32_t layerMask) {
  std::vector<Collider*> out = Runtime::Current().world.FindObjectsOfType<Collider>();
  std::erase_if(out, [layerMask](Collider* c) { return !InLayerMask(c->gameObject()->layer, layerMask); });
  return out;
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
  std::vector<RaycastHit> hits;
  for (Collider* c : CollidersIn(layerMask)) {
    RaycastHit h;
    if (c->Raycast(ray, &h, maxDistance)) hits.push_back(h);
  }
  // Stable: equal distances keep creation order, so results do not depend on the sort.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  });
  return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, uint32_t layerMask) {
  bool found = false;
  RaycastHit best;
  for (Collider* c : CollidersIn(layerMask)) {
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
