#pragma once
// A short shake of its object when Rotate() is called (the scene binds it to a control): the device
// vibrates once and the object rolls about its own z axis a little one way (mode 1), past the other way
// (mode 2), back to level (mode 3) and stops (mode 4). Each mode ends on the roll angle read in degrees
// from 0 to 360.
//
//   rotator->Rotate();   // enable = true, mode = 1
#include <cstdint>

#include "engine/core/component.h"

class CameraRotator : public engine::Component {
 public:
  float Speed = 0.5f;  // degrees per second
  float Angle = 2;     // degrees of roll each way
  float Treshold = 1;  // kept for the scene's values; not read
  bool enable = false;
  std::int32_t mode = 0;  // 0 idle, 1 to 4 the shake's steps

  void Rotate();

  void Update() override;

 private:
  float Roll() const;
  void Turn(float degrees);
};
