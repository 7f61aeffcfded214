#include "solar/move_controller.h"

#include "engine/core/input.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "solar/primary_pointer.h"

void MoveController::UpdateMove() {
  if (engine::Input::touchCount() > 1) return;
  if (!cameraTransform || !centrOfSolar) return;
  PrimaryPointer p = PrimaryPointer::Read();
  if (p.down) {
    startPosX = p.position.x;
    startPosY = p.position.y;
  }
  engine::Vec3 offset{0, 0, 0};
  if (p.held) {
    engine::Vec2 d = (engine::Vec2(startPosX, startPosY) - p.position) * (engine::Time::deltaTime() * moveSpeed);
    offset = {d.x, 0, d.y};
  }
  engine::Vec3 centre = centrOfSolar->position();
  engine::Vec3 away = engine::ClampMagnitude(cameraTransform->position() + offset - centre, limitDistance);
  cameraTransform->set_position(centre + away);
}
