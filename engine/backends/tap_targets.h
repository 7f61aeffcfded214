#pragma once
// Where a tap that names its target lands: the interface control that shows a text, or the scene object
// with a name. Scripted input (tap-text, tap-object) asks at the frame the tap plays, so it follows the
// interface as it is then. Points are screen pixels from the bottom-left corner, as the engine's input
// counts them; on a miss `why` says what was not found.
//
//   std::string why;
//   if (auto p = FindControlShowingText("Settings", &why)) rt.input.FeedMouseButton(0, true, *p);
//   else Debug::LogError(why);
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Selectable;

struct ControlHit {
  Selectable* control = nullptr;
  Vec2 centre{0, 0};
};

// The topmost drawn control whose caption reads `text` (rich-text tags stripped, surrounding white space
// trimmed): a Text on an active object whose nearest control (on its object or above) can be used, is
// visible, takes the pointer and has its centre on the screen. Lays the canvases out first.
std::optional<ControlHit> FindControlShowingText(std::string_view text, std::string* why);

// The screen point of the first active object named `name`: its renderer's bounds centre (else its
// position) through the main camera, when in front of it and on the screen.
std::optional<Vec2> FindObjectOnScreen(const std::string& name, std::string* why);

}  // namespace engine
