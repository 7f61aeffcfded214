#pragma once
// Clipping: graphics below an object with a RectMask2D (or a Mask) are drawn, and receive the pointer,
// only inside that object's rectangle. A scroll view clips its content to its viewport in the same way.
#include "engine/core/component.h"

namespace engine {

class RectMask2D : public Component {
 public:
  RectMask2D() { wantsUpdate = false; }
};

// Clips to the rectangle of its object (the shape of the object's picture is not used).
class Mask : public Component {
 public:
  Mask() { wantsUpdate = false; }
  bool showMaskGraphic = true;
};

}  // namespace engine
