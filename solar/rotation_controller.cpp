#include "solar/rotation_controller.h"

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "solar/primary_pointer.h"

void RotationController::UpdateRotation() {
  if (engine::Input::touchCount() > 1) return;
  if (!cameraTransform || !centrOfSolar) return;
  PrimaryPointer p = PrimaryPointer::Read();
  if (p.down) {
    startPosX = p.position.x;
    startPosY = p.position.y;
  }
  if (!p.held) return;
  delta = {startPosX - p.position.x, startPosY - p.position.y};
  startPosX = p.position.x;
  startPosY = p.position.y;
  // A still pointer gives a zero axis, which turns nothing.
  cameraTransform->RotateAround(centrOfSolar->position(), engine::Vec3(delta.y, -delta.x, 0),
                                rotationSpeed * engine::Time::deltaTime());
  engine::Vec3 e = cameraTransform->eulerAngles();
  cameraTransform->set_eulerAngles({e.x, e.y, 0});
}
