#include "services/simple_fps_counter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"

void SimpleFpsCounter::Start() {
  const float side = float(std::min(engine::Screen::width(), engine::Screen::height()));
  infoRect = {InfoRect.x * side, InfoRect.y * side, InfoRect.width * side, InfoRect.height * side};
  style = engine::GUI::skin().label;
  style.fontSize = 32;
  style.fontStyle = engine::FontStyle::Bold;
  StartCoroutine(Refresh());
}

// Both waits run on real time: a wait on game time would never end at scale 0, and the label would
// keep its last count instead of reading "Pause".
engine::Coroutine SimpleFpsCounter::Refresh() {
  for (;;) {
    if (engine::Time::timeScale() == 1) {
      co_await engine::WaitForSecondsRealtime{RefreshRate};
      Measure();
    } else {
      label = "Pause";
    }
    co_await engine::WaitForSecondsRealtime{RefreshRate};
  }
}

// A frame of no measurable length gives no rate; the label keeps its last one.
void SimpleFpsCounter::Measure() {
  const float duration = engine::Time::unscaledDeltaTime();
  if (!(duration > 0)) return;
  const double rate = std::round(1.0 / duration);
  count = rate > INT_MAX ? INT_MAX : int(rate);
  min = std::min(min, count);
  max = std::max(max, count);
  label = "FPS: " + std::to_string(count) + " (" + std::to_string(min) + "-" + std::to_string(max) + ")";
}

void SimpleFpsCounter::OnGUI() {
  engine::GUI::set_depth(Depth);
  engine::GUI::Label(infoRect, label, style);
}
