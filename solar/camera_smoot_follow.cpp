#include "solar/camera_smoot_follow.h"

#include "solar/follow_placement.h"

void CameraSmootFollow::LateUpdate() {
  if (!Target) return;
  engine::Transform* self = transform();
  float currentHeight = EasedFollowHeight(self, Target.get(), Height, HeightDamping);
  float yaw = self->eulerAngles().y;
  PlaceBehind(self, Target.get(), Distance, currentHeight, yaw);
}
