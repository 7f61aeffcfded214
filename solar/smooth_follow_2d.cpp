#include "solar/smooth_follow_2d.h"

#include "engine/core/mathf.h"
#include "engine/core/time.h"

void SmoothFollow2D::FixedUpdate() {
  if (!target) return;
  engine::Vec3 pos = transform()->position();
  engine::Vec3 goal = target->position();
  float dt = engine::Time::deltaTime();
  pos.x = engine::SmoothDamp(pos.x, goal.x, &curVelX, damperX, dt);
  pos.y = engine::SmoothDamp(pos.y, goal.y, &curVelY, damperY, dt);
  transform()->set_position(pos);
}
