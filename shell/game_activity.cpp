#include "shell/game_activity.h"

#include "engine/core/time.h"

void GameActivity::Set(State state) {
  if (state == Current) return;
  Current = state;
  onChangeGameActivity.Raise();
  engine::Time::set_timeScale(state == State::Active ? 1.f : 0.f);
}

void GameActivity::ResetForTests() {
  Current = State::Active;
  onChangeGameActivity.Clear();
  onChangeGameActivity.Add(engine::Event<>::Fn([] {}));
}
