#include "solar/sun.h"

#include "engine/core/time.h"

void Sun::Awake() { thisTransform = transform(); }

void Sun::Update() {
  if (thisTransform) thisTransform->Rotate(engine::kForward, 6 * engine::Time::deltaTime(), engine::Space::Self);
}
