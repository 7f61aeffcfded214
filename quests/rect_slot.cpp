#include "quests/rect_slot.h"

#include "engine/core/game_object.h"

void RectSlot::Awake() { RectTransform = gameObject()->GetComponent<engine::RectTransform>(); }
