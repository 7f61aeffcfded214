#pragma once
// The application-wide run/stop switch. Stopping sets the engine's time scale to 0, running sets it back
// to 1; listeners hear every change of state, before the time scale is written.
//
//   GameActivity::Set(GameActivity::State::Stopped);     // pause: handlers, then time scale 0
//   if (GameActivity::GameRunning()) ...
//   GameActivity::onChangeGameActivity.Add(this, &Hud::OnActivity);
#include "engine/core/event.h"

class GameActivity {
 public:
  enum class State { Active = 0, Stopped = 1 };

  // Writable directly; a direct write calls no handler and leaves the time scale alone.
  inline static State Current = State::Active;
  // Called after every change made through Set; starts with one handler that does nothing.
  inline static engine::Event<> onChangeGameActivity = [] {
    engine::Event<> e;
    e.Add(engine::Event<>::Fn([] {}));
    return e;
  }();

  // Setting the state it already has does nothing.
  static void Set(State state);
  static bool GameRunning() { return Current == State::Active; }

  static void ResetForTests();
};
