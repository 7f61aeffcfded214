#include "shell/nu_loading_label.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

void NULoadingLabel::Start() {
  text = GetComponent<engine::Text>();
  timer = Interval;
}

void NULoadingLabel::Update() {
  if (!text || !text->enabled()) return;
  if (timer <= Interval) {
    timer += engine::Time::deltaTime();
    return;
  }
  timer = 0;
  if (dots == 0) original_value = text->text;
  if (float(dots) != MaxDots) {
    ++dots;
  } else {
    dots = 0;
  }
  text->text = original_value + std::string(size_t(dots), '.');
}
