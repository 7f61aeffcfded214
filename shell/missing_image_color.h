#pragma once
// Gives an image without a picture a plain colour instead of the default white block.
#include "engine/core/component.h"
#include "engine/core/math.h"

class MissingImageColor : public engine::Component {
 public:
  MissingImageColor() { wantsUpdate = false; }

  engine::Color color = engine::Color::Black();

  void Awake() override;
};
