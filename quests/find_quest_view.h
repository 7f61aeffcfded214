#pragma once
// The finding view: the player toggles element buttons; the check button shows while anything is picked.
//
//   view->SetModel(ModelValue(findQuest));   // from QuestGameController
#include "quests/find_quest_game_data.h"
#include "quests/quest_play_view.h"

class FindQuestView : public QuestPlayView<FindQuestGameData> {
 public:
  static constexpr bool CAMERA_MOVES = false;

  void InitView() override;
  void CheckChangePlace(const std::shared_ptr<MissionElementContainer>& container) override;

 protected:
  const char* AnalyticsParameter() const override { return "find"; }
};
