#include "solar/follow_placement.h"

#include "engine/core/mathf.h"
#include "engine/core/time.h"

float EasedFollowHeight(const engine::Transform* self, const engine::Transform* target, float height, float damping) {
  float wanted = target->position().y + height;
  return engine::Lerp(self->position().y, wanted, damping * engine::Time::deltaTime());
}

void PlaceBehind(engine::Transform* self, const engine::Transform* target, float distance, float worldY, float yaw) {
  engine::Vec3 pos = target->position() - engine::QuatFromEuler({0, yaw, 0}) * engine::kForward * distance;
  pos.y = worldY;
  self->set_position(pos);
  self->LookAt(target);
}
