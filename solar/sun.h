#pragma once
// Spins the sun's model about its own z axis at 6 degrees per second of game time.
//
//   sunModel->AddComponent<Sun>();
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

class Sun : public engine::Component {
 public:
  engine::Ref<engine::Transform> thisTransform;  // own, taken at creation

  void Awake() override;
  void Update() override;
};
