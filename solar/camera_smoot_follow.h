#pragma once
// Keeps the camera behind and above a body, looking at it, after every other per-frame step has moved
// the body. The camera keeps its own yaw, so it stays on whichever side of the body it was put.
//
//   follow->Target = body->transform(); follow->Distance = 12; follow->Height = 3;
//   follow->set_enabled(true);
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

class CameraSmootFollow : public engine::Component {
 public:
  engine::Ref<engine::Transform> Target;  // none: the follow does nothing
  float Distance = 10;
  float Height = 5;
  float HeightDamping = 2;
  float RotationDamping = 3;  // kept for the scene's values; this follow keeps its own yaw

  void LateUpdate() override;
};
