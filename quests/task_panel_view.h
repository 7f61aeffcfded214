#pragma once
// One quest of the chosen type in the task list: locked (the lock, an empty caption), open, or solved
// (its own picture and text colour). A press hands the quest to the panel, which ignores locked ones.
//
//   task->SetQuestData(quest);
//   task->OnSelectQuest.Add(panel, &QuestsPanelView::SelectQuest);
#include <memory>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "quests/quest_data.h"
#include "shell/abstract_button_view.h"

class TaskPanelView : public AbstractButtonView {
 public:
  engine::Event<const std::shared_ptr<QuestData>&> OnSelectQuest;
  std::shared_ptr<QuestData> questData;
  engine::Ref<engine::Image> backGround;
  engine::Ref<engine::GameObject> lockGO;
  engine::Ref<engine::Text> localizeText;
  std::shared_ptr<engine::Sprite> openSprite;
  std::shared_ptr<engine::Sprite> closeSprite;
  std::shared_ptr<engine::Sprite> doneSprite;
  engine::Color noCompleteTextColor = engine::Color::White();
  engine::Color completeTextColor{0, 0, 0, 1};

  void SetQuestData(const std::shared_ptr<QuestData>& q);
  void OnButtonClicked() override;
};
