#pragma once
// Every RectSlot of the scene, gathered when the container is created (inactive ones included).
//
//   auto* slots = engine::FindObjectOfType<SlotsContainer>(false);
//   for (auto& s : slots->RectSlots) ...
#include <vector>

#include "engine/core/component.h"
#include "quests/rect_slot.h"

class SlotsContainer : public engine::Component {
 public:
  SlotsContainer() { wantsUpdate = false; }

  std::vector<engine::Ref<RectSlot>> RectSlots;

  void Awake() override;
};
