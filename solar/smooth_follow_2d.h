#pragma once
// Eases its object's x and y toward a target's in each fixed step (critically damped), leaving z alone.
//
//   f->target = player->transform(); f->damperX = 0.3f; f->damperY = 0.5f;
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

class SmoothFollow2D : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  float damperX = 0;  // smoothing times in seconds
  float damperY = 0;
  float curVelX = 0;  // current smoothing velocities
  float curVelY = 0;

  void FixedUpdate() override;
};
