#pragma once
// The task text of the quest being played, with its name and (for the lose panel) its hint.
//
//   info->SetModel(ModelValue(game));   // fills the texts at once
#include <memory>

#include "engine/ui/text.h"
#include "quests/quest_game_data.h"
#include "views/view.h"

class InfoQuestView : public View<QuestGameData> {
 public:
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Text> titleText;  // optional: the quest's name
  engine::Ref<engine::Text> hintText;   // optional: the quest's hint

  using View::SetModel;
  void SetModel(const std::shared_ptr<QuestGameData>& game) override;
  void InitView();
};
