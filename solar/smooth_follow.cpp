#include "solar/smooth_follow.h"

#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "solar/follow_placement.h"

void SmoothFollow::LateUpdate() {
  if (!Target) return;
  engine::Transform* self = transform();
  float currentHeight = EasedFollowHeight(self, Target.get(), Height, HeightDamping);
  float yaw = engine::LerpAngle(self->eulerAngles().y, Target->eulerAngles().y,
                                RotationDamping * engine::Time::deltaTime());
  PlaceBehind(self, Target.get(), Distance, currentHeight, yaw);
}
