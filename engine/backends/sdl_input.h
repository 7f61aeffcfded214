#pragma once
// Turns SDL events into engine input: mouse buttons, position and wheel ("Mouse ScrollWheel"),
// touches with phases (SDL also reports the first finger as the mouse), keys by name, typed text, focus changes
// and the quit request. Positions become drawable pixels with the origin at the bottom-left.
//
//   SdlInput input;
//   input.Handle(event, rt, pixelsPerPoint, drawableHeight);
#include <cstdint>
#include <map>
#include <string>

#include <SDL2/SDL.h>

#include "engine/core/runtime.h"

namespace engine {

// Engine key name of an SDL key: "a", "7", "space", "return", "escape", "left shift", "f11", "up",
// "page down", "[4]" (keypad), "enter" (keypad); other keys their SDL name in lower case.
std::string KeyNameOf(SDL_Keycode key);

class SdlInput {
 public:
  // Feeds `e` into `rt`; returns true when it was an input or window event it used.
  bool Handle(const SDL_Event& e, Runtime& rt, float pixelsPerPoint, int drawableWidth, int drawableHeight);
  int activeFingers() const { return int(fingers_.size()); }

 private:
  int FingerIndex(SDL_FingerID id, bool create);
  std::map<SDL_FingerID, int> fingers_;  // SDL finger → engine finger id (lowest free number)
};

}  // namespace engine
