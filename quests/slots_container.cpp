#include "quests/slots_container.h"

#include "engine/core/runtime.h"

void SlotsContainer::Awake() {
  RectSlots.clear();
  for (RectSlot* slot : engine::FindObjectsOfType<RectSlot>(true)) RectSlots.push_back(slot);
}
