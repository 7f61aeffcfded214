#pragma once
// Removes its object once it has lived longer than LifeTime seconds of game time (checked before the
// frame's time is added, so LifeTime 0 goes on the second frame).
#include "engine/core/component.h"

class LifetimeDestroyer : public engine::Component {
 public:
  float LifeTime = 0;
  float timer = 0;

  void Update() override;
};
