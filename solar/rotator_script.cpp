#include "solar/rotator_script.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"

void RotatorScript::Update() {
  float dt = engine::Time::deltaTime();
  if (isNotArround) {
    transform()->Rotate(RotateVector * (dt * Speed), engine::Space::Self);
    return;
  }
  transform()->RotateAround(Centre(), RotateVector, Speed * dt);
}

// Without a renderer of its own there are no drawn bounds; its position is the centre then.
engine::Vec3 RotatorScript::Centre() const {
  if (BoundsCenterMode)
    if (auto* r = GetComponent<engine::Renderer>()) return r->bounds().center;
  return transform()->position();
}
