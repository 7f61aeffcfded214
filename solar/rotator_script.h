#pragma once
// A general rotator: spins in its own space (isNotArround), or turns about the centre of what it draws
// (BoundsCenterMode) or about its own position, about the world axis RotateVector.
//
//   r->Speed = 20; r->RotateVector = {0, 1, 0}; r->BoundsCenterMode = true;
#include "engine/core/component.h"
#include "engine/core/math.h"

class RotatorScript : public engine::Component {
 public:
  bool BoundsCenterMode = false;
  float Speed = 1;
  engine::Vec3 RotateVector{0, 0, 1};
  bool isNotArround = false;

  void Update() override;

 private:
  engine::Vec3 Centre() const;
};
