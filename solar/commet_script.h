#pragma once
// Walks its object round an ellipse in the parent's x–y plane, one radian of phase per second of game time.
//
//   comet->a = 40; comet->b = 12; comet->x0 = 5;
#include "engine/core/component.h"

class CommetScript : public engine::Component {
 public:
  float a = 0;  // semi-axes along local x and y
  float b = 0;
  float x0 = 0;  // the centre, in local coordinates
  float y0 = 0;
  float k = 0;  // phase in radians
  float _x = 0;  // the last computed position
  float _y = 0;

  void Update() override;
};
