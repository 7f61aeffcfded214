#pragma once
// Follows a target from behind and above like CameraSmootFollow, but also swings round to the target's
// own yaw, easing along the shorter way.
//
//   auto* f = cam->AddComponent<SmoothFollow>(); f->Target = ship->transform(); f->RotationDamping = 3;
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

class SmoothFollow : public engine::Component {
 public:
  engine::Ref<engine::Transform> Target;  // none: the follow does nothing
  float Distance = 10;
  float Height = 5;
  float HeightDamping = 2;
  float RotationDamping = 3;

  void LateUpdate() override;
};
