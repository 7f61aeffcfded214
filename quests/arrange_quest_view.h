#pragma once
// The ordering view: a press on an element's button sends its 3D model to the first free slot of the row
// (and appends it to the judged order); a second press takes it back to its start. The check button shows
// once every element stands in a slot. Slots beyond the quest's element count are hidden, so a short
// quest shows only as many places as it has bodies.
//
//   view->SetModel(ModelValue(arrangeQuest));   // from QuestGameController
#include <vector>

#include "engine/core/game_object.h"
#include "quests/arrange_quest_game_data.h"
#include "quests/position_info_task.h"
#include "quests/quest_play_view.h"

class ArrangeQuestView : public QuestPlayView<ArrangeQuestGameData> {
 public:
  static constexpr bool CAMERA_MOVES = true;

  engine::Ref<engine::GameObject> solarModel;
  std::vector<engine::Ref<PositionInfoTask>> positions;

  void InitView() override;
  void CheckChangePlace(const std::shared_ptr<MissionElementContainer>& container) override;
  void Reposition(const std::shared_ptr<MissionElementContainer>& container);
  void BackPositionPlanets(const std::shared_ptr<MissionElementContainer>& container);

 protected:
  const char* AnalyticsParameter() const override { return "arrange"; }

 private:
  void HideSpareSlots();
};
