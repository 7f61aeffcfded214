#pragma once
// The judge of a quest: given the player's picks in the order they were made, answers whether the quest
// is solved. A shared data asset; descriptionRules is a note for the content author only.
//
//   bool won = game->GetQuestRules()->TryGetResult(placeList);
#include <string>

#include "engine/content/asset.h"
#include "quests/mission_element_container.h"

class AbstractQuestRules : public engine::Asset {
 public:
  std::string descriptionRules;

  virtual bool TryGetResult(const ContainerList& picks) = 0;
};
