#pragma once
// On each slot of the ordering row. Empty is true while a model stands on the slot (occupied, despite
// the name) and ID is that model's id, -1 once it leaves.
//
//   if (!slot->Empty) slot->SetStatePosition(true, info->ID);
#include <cstdint>

#include "engine/core/component.h"

class PositionInfoTask : public engine::Component {
 public:
  PositionInfoTask() { wantsUpdate = false; }

  bool Empty = false;
  int32_t ID = -1;

  void SetStatePosition(bool state, int32_t id) {
    Empty = state;
    ID = id;
  }
};
