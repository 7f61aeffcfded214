#pragma once
// A finding quest: the player toggles element buttons. isSearchByOneMatch is kept for content authors;
// no rule reads it.
//
//   {"type": "FindQuestGameData", "fields": {"questRules": "Quests/Rules/find_giants1", ...}}
#include "quests/quest_game_data.h"

class FindQuestGameData : public QuestGameData {
 public:
  bool isSearchByOneMatch = false;
  bool GetOneMatch() const { return isSearchByOneMatch; }
};
