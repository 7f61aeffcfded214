#pragma once
// Returns to the last requested scene (the start scene when none was requested) through the loading
// scene; bind LoadMenuScene to a control.
#include "engine/core/component.h"

class OpenMenu : public engine::Component {
 public:
  OpenMenu() { wantsUpdate = false; }

  // Loads "loading" without touching the loader's request.
  void LoadMenuScene();
};
