#pragma once
// A frame-rate label for any scene: "FPS: 60 (58-61)" (current, lowest, highest since start),
// refreshed every RefreshRate seconds, or "Pause" while the game clock does not run at scale 1.
//
//   scene content: an object with SimpleFpsCounter; InfoRect is a fraction of the smaller screen side
#include <climits>
#include <string>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/math.h"
#include "engine/gui/gui_style.h"
#include "engine/ui/rect.h"

class SimpleFpsCounter : public engine::Component {
 public:
  engine::Rect InfoRect{0.01f, 0.01f, 0.25f, 0.1f};
  int Depth = -100;
  float RefreshRate = 0.1f;
  float FontSize = 32;                           // carried: the label is drawn at 32
  engine::Color FontColor{1, 0, 0, 1};           // carried: the label keeps the style's colour

  engine::Rect infoRect;
  std::string label;
  int count = 0;
  int min = INT_MAX;
  int max = INT_MIN;
  engine::GUIStyle style;

  void Start() override;
  void OnGUI() override;

 private:
  engine::Coroutine Refresh();
  void Measure();
};
