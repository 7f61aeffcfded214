#pragma once
// Binds a quest to what it is played with: its rule, its QuestData and its mission elements. Abstract:
// a quest is either an ordering quest (ArrangeQuestGameData) or a finding quest (FindQuestGameData), and
// the play view of its kind is the one that starts.
//
//   auto game = engine::Resources::Load<QuestGameData>("Quests/Games/order_mass1");
//   game->GetQuestRules()->TryGetResult(picks);
#include <memory>
#include <vector>

#include "engine/content/asset.h"
#include "quests/abstract_quest_rules.h"
#include "quests/mission_element.h"
#include "quests/quest_data.h"

class QuestGameData : public engine::Asset {
 public:
  std::shared_ptr<AbstractQuestRules> questRules;
  std::shared_ptr<QuestData> questData;
  std::vector<std::shared_ptr<MissionElement>> allMissionElements;

  ~QuestGameData() override = 0;

  const std::shared_ptr<AbstractQuestRules>& GetQuestRules() const { return questRules; }
  const std::shared_ptr<QuestData>& GetQuestData() const { return questData; }
  const std::vector<std::shared_ptr<MissionElement>>& GetMissionElements() const { return allMissionElements; }
};

inline QuestGameData::~QuestGameData() = default;
