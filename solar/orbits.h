#pragma once
// Moves a body along its orbit about a centre body, scaled by the factor of the speed channel (0 stops
// it; the body stands still until the first factor arrives). Circular mode turns about the centre,
// faster for a larger speed; ellipse mode walks an ellipse in the parent's plane from a random phase,
// slower for a larger speed.
//
//   orbit->TargetRotate = sun; orbit->speed = 4; orbit->changeSpeedEvent = speedChannel;
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "shell/change_value_events.h"

class Orbits : public engine::Component {
 public:
  engine::Ref<engine::Transform> TargetRotate;  // the centre body; no motion while absent
  float speed = 0;
  std::shared_ptr<ChangeFloatValueEvent> changeSpeedEvent;
  float speedKO = 0;  // the current factor from the speed channel
  bool isEllipse = false;
  float diametrX = 0;  // ellipse semi-axes along local x and y
  float diametrY = 0;
  float angle = 0;      // the ellipse phase, in radians; random at creation
  float tempSpeed = 0;  // 1 / speed, from creation
  float startX = 0, startY = 0, tempX = 0, tempY = 0;
  engine::Ref<engine::Transform> thisTransform;

  void ChangeSpeed(float value) { speedKO = value; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void MoveCircular();
  void MoveEllipse();
};
