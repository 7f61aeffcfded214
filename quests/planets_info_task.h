#pragma once
// On each element's 3D model: its id (from the template), the slot it stands on and where it was made,
// so taking it back from a slot returns it there.
//
//   info->Pos = slot->gameObject();
//   model->transform()->set_position(info->StartPosition);
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class PlanetsInfoTask : public engine::Component {
 public:
  PlanetsInfoTask() { wantsUpdate = false; }

  int32_t ID = 0;
  engine::Ref<engine::GameObject> Pos;
  engine::Vec3 StartPosition{0, 0, 0};

  void Awake() override;
};
