#pragma once
// The scene's pool of shared panels (a header or a back button shown in several windows): each exists once
// and moves into the window that last changed focus or was hidden.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class PanelsAgregator : public engine::Component {
 public:
  PanelsAgregator() { wantsUpdate = false; }
  std::vector<engine::Ref<engine::GameObject>> PanelsPool;

  // The first live panel named `name`, or nullptr.
  engine::GameObject* Find(const std::string& name) const;
  bool Contains(const engine::GameObject* panel) const;
};
