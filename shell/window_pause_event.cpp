#include "shell/window_pause_event.h"

#include "shell/game_activity.h"

void WindowPauseEvent::SetStatus(bool pause) {
  GameActivity::Set(pause ? GameActivity::State::Stopped : GameActivity::State::Active);
}

void WindowPauseEvent::OnEnable() { SetStatus(pauseOnEnable); }
void WindowPauseEvent::OnDisable() { SetStatus(!pauseOnEnable); }
