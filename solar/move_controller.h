#pragma once
// Pans the camera in the horizontal plane at a speed proportional to how far the pointer is from where it
// went down, never leaving a sphere of limitDistance about the centre. The scene binds UpdateMove to the
// control that drives it; it has no frame step of its own.
//
//   mover->UpdateMove();   // once a frame, from the control
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

class MoveController : public engine::Component {
 public:
  MoveController() { wantsUpdate = false; }

  float limitDistance = 1500;
  engine::Ref<engine::Transform> centrOfSolar;
  float startPosX = 0;  // where the pointer went down
  float startPosY = 0;
  float moveSpeed = 2;
  engine::Ref<engine::Transform> cameraTransform;

  void UpdateMove();
};
