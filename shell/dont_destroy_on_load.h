#pragma once
// Keeps its object (with the root it belongs to) alive across scene changes.
#include "engine/core/component.h"

class DontDestroyOnLoad : public engine::Component {
 public:
  DontDestroyOnLoad() { wantsUpdate = false; }
  void Awake() override;
};
