#pragma once
// An ordering quest: its elements are placed in a row of slots. inReverseOrder is kept for content
// authors; no rule reads it.
//
//   {"type": "ArrangeQuestGameData", "fields": {"questRules": "Quests/Rules/order_mass", ...}}
#include "quests/quest_game_data.h"

class ArrangeQuestGameData : public QuestGameData {
 public:
  bool inReverseOrder = false;
  bool GetReverse() const { return inReverseOrder; }
};
