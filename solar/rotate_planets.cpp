#include "solar/rotate_planets.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

void RotatePlanets::Awake() {
  thisTransfrom = transform();
  if (speed != 0) {
    tempSpeed = 1 / speed;
  } else {
    tempSpeed = 0;  // no spin rather than an infinite one
    engine::Debug::LogError("RotatePlanets on '" + gameObject()->name() + "': speed 0; the body does not spin.");
  }
  if (changeSpeedEvent) changeSpeedEvent->Add(this, &RotatePlanets::ChangeSpeed);
}

void RotatePlanets::OnDestroy() {
  if (changeSpeedEvent) changeSpeedEvent->Remove(this, &RotatePlanets::ChangeSpeed);
}

void RotatePlanets::Update() {
  if (!thisTransfrom) return;
  thisTransfrom->Rotate(axisRotation * (tempSpeed * engine::Time::deltaTime() * speedKO), engine::Space::Self);
}
