#pragma once
// On a window's object: while the window is open the game is stopped (pauseOnEnable true), or running
// (pauseOnEnable false); closing the window switches back.
#include "engine/core/component.h"

class WindowPauseEvent : public engine::Component {
 public:
  WindowPauseEvent() { wantsUpdate = false; }

  bool pauseOnEnable = false;

  // Stopped when `pause`, else Active.
  void SetStatus(bool pause);

  void OnEnable() override;
  void OnDisable() override;
};
