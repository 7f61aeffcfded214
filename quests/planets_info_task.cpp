#include "quests/planets_info_task.h"

#include "engine/core/transform.h"

void PlanetsInfoTask::Awake() { StartPosition = transform()->position(); }
