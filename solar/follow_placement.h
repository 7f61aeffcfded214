#pragma once
// The placement step shared by the two follow components: stand `distance` behind the target along the
// horizontal direction of `yaw`, at `height` (world y), looking at the target.
//
//   PlaceBehind(transform(), Target.get(), Distance, currentHeight, yaw);
#include "engine/core/transform.h"

// The camera's height eased toward the target's height + `height` by factor damping × frame time.
float EasedFollowHeight(const engine::Transform* self, const engine::Transform* target, float height, float damping);

void PlaceBehind(engine::Transform* self, const engine::Transform* target, float distance, float worldY, float yaw);
