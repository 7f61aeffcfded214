#pragma once
// The primary pointer of a frame: the first touch when a finger is down, else the mouse's left button.
// The drag gestures of the Solar System scene read it, so a finger and the mouse turn things alike.
//
//   PrimaryPointer p = PrimaryPointer::Read();
//   if (p.down) start = p.position;
//   if (p.held) Drag(start - p.position);
#include "engine/core/math.h"

struct PrimaryPointer {
  bool down = false;  // pressed this frame
  bool held = false;  // pressed now (including the frame it went down)
  engine::Vec2 position{0, 0};

  static PrimaryPointer Read();
};
