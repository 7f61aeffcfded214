#pragma once
// Spins a body about its own axes at a rate inversely proportional to `speed`, scaled by the speed
// channel's factor when it has one (factor 1 until the first arrives).
//
//   spin->speed = 24; spin->axisRotation = {0, 1, 0}; spin->changeSpeedEvent = speedChannel;
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "shell/change_value_events.h"

class RotatePlanets : public engine::Component {
 public:
  float speed = 0;  // must not be 0
  std::shared_ptr<ChangeFloatValueEvent> changeSpeedEvent;  // optional
  float speedKO = 1;
  engine::Vec3 axisRotation{0, 1, 0};
  float tempSpeed = 0;  // 1 / speed, from creation
  engine::Ref<engine::Transform> thisTransfrom;

  void ChangeSpeed(float value) { speedKO = value; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};
