#include "shell/loading_spinners.h"

#include "engine/core/time.h"

void Loading::Awake() { rect = engine::AsRect(transform()); }

void Loading::Update() { transform()->Rotate(engine::Vec3{0, 0, -speed}, engine::Space::Self); }

void LoadingIndicator::Start() { tform = transform(); }

void LoadingIndicator::Update() {
  if (tform) tform->Rotate(engine::kForward, engine::Time::deltaTime() * speed, engine::Space::Self);
}

void NURotator::Start() { rt = engine::AsRect(transform()); }

// A plain transform turns the same way; the rectangle is what the loading screen normally carries.
void NURotator::Update() {
  engine::Transform* t = rt ? static_cast<engine::Transform*>(rt.get()) : transform();
  t->Rotate(SpeedVector * engine::Time::deltaTime(), engine::Space::Self);
}
