#pragma once
// The quest panel: a page of quest-type buttons with their progress and, for a chosen type, a page with
// its chain of quests. Choosing an unlocked quest stores its id under "selecteQuestId" and loads
// "game_quest". The type buttons are made once, at the first enable; the task buttons are pooled.
//
//   panel->OpenTasks(record.GetQuestDatas());   // what a type button does
//   panel->BackToRoot();                         // the back control of the task page
//
// Coming back from the quest scene (QuestsReturn), the panel opens the chain of the quest just played.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/quest_button_data.h"
#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "quests/quest_data.h"
#include "quests/quests_button_view.h"
#include "quests/task_panel_view.h"

class QuestsPanelView : public engine::Component {
 public:
  static constexpr const char* QUEST_LEVEL_NAME = "game_quest";
  static constexpr const char* SELECT_QUEST = "selecteQuestId";

  QuestsPanelView() { wantsUpdate = false; }

  std::vector<QuestButtonData> questButtonDatas;
  engine::Ref<engine::Transform> rootPanel;
  std::vector<engine::Ref<engine::GameObject>> rootQuestBtn;
  bool isInit = false;
  engine::TemplateRef questButtonPrefab;
  std::vector<engine::Ref<TaskPanelView>> questButtons;
  engine::Ref<engine::Transform> tasksPanel;
  engine::Ref<engine::GameObject> rootSelectTaskView;
  engine::Ref<engine::GameObject> listTaskView;

  void OnEnable() override;
  void OnDestroy() override;

  void CreateTypeQuestButton();
  std::vector<QuestButtonData> AllTypes() const;
  void OpenTasks(const QuestList& list);
  void InitTaskButtons(const QuestList& list);
  void AddQuestBtn(int count);
  void SelectQuest(const std::shared_ptr<QuestData>& quest);
  void BackToRoot();

 private:
  void OpenRequestedType();
};
