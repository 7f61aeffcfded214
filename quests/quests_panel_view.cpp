#include "quests/quests_panel_view.h"

#include "engine/content/instantiate.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "quests/quest_library.h"
#include "quests/quest_return.h"
#include "shell/custom_level_loader.h"

void QuestsPanelView::OnEnable() {
  if (!isInit) {
    isInit = true;
    CreateTypeQuestButton();
  }
  OpenRequestedType();
}

// Back from a quest: the chain of its type, or the list of types when the type is gone.
void QuestsPanelView::OpenRequestedType() {
  std::optional<std::string> type = QuestsReturn::Take();
  if (!type) return;
  for (const QuestButtonData& entry : AllTypes())
    if (!type->empty() && entry.GetTypeQuest() == *type) {
      OpenTasks(entry.GetQuestDatas());
      return;
    }
  BackToRoot();
}

// The teachers' types follow the shipped ones and wear the first shipped type's button.
std::vector<QuestButtonData> QuestsPanelView::AllTypes() const {
  std::vector<QuestButtonData> all = questButtonDatas;
  for (const QuestFileType& t : QuestLibrary::Types()) {
    QuestButtonData entry = t.button;
    if (!questButtonDatas.empty()) {
      entry.prefabButton = questButtonDatas.front().prefabButton;
      entry.backGroundSprite = questButtonDatas.front().backGroundSprite;
    }
    all.push_back(std::move(entry));
  }
  return all;
}

void QuestsPanelView::CreateTypeQuestButton() {
  for (const QuestButtonData& entry : AllTypes()) {
    engine::GameObject* copy = engine::Instantiate(entry.GetButtonPrefab(), rootPanel.get());
    auto* view = copy ? copy->GetComponent<QuestsButtonView>() : nullptr;
    if (!view) {
      engine::Debug::LogError("QuestsPanelView: the button template of quest type '" + entry.GetTypeQuest() +
                              "' carries no QuestsButtonView.");
      if (copy) engine::Destroy(copy);
      continue;
    }
    view->Init(entry);
    view->OnSelectQuesteType.Add(this, &QuestsPanelView::OpenTasks);
    rootQuestBtn.push_back(copy);
  }
}

void QuestsPanelView::OpenTasks(const QuestList& list) {
  if (rootSelectTaskView) rootSelectTaskView->SetActive(false);
  if (listTaskView) listTaskView->SetActive(true);
  InitTaskButtons(list);
}

void QuestsPanelView::InitTaskButtons(const QuestList& list) {
  if (questButtons.size() < list.size()) AddQuestBtn(static_cast<int>(list.size() - questButtons.size()));
  for (size_t i = 0; i < questButtons.size(); ++i) {
    TaskPanelView* task = questButtons[i].get();
    if (!task) continue;
    bool shown = i < list.size();
    task->gameObject()->SetActive(shown);
    if (shown) task->SetQuestData(list[i]);
  }
}

void QuestsPanelView::AddQuestBtn(int count) {
  for (int i = 0; i < count; ++i) {
    engine::GameObject* copy = engine::Instantiate(questButtonPrefab, tasksPanel.get());
    auto* task = copy ? copy->GetComponent<TaskPanelView>() : nullptr;
    if (!task) {
      engine::Debug::LogError("QuestsPanelView: the task button template carries no TaskPanelView.");
      if (copy) engine::Destroy(copy);
      return;
    }
    task->OnSelectQuest.Add(this, &QuestsPanelView::SelectQuest);
    questButtons.push_back(task);
  }
}

void QuestsPanelView::SelectQuest(const std::shared_ptr<QuestData>& quest) {
  if (!quest || !quest->IsUnlock()) return;
  CustomLevelLoader::LoadLevel(QUEST_LEVEL_NAME);
  engine::PlayerPrefs::SetString(SELECT_QUEST, quest->QuestId());
  engine::PlayerPrefs::Save();
}

void QuestsPanelView::BackToRoot() {
  if (rootSelectTaskView) rootSelectTaskView->SetActive(true);
  if (listTaskView) listTaskView->SetActive(false);
}

void QuestsPanelView::OnDestroy() {
  for (const auto& button : rootQuestBtn)
    if (button)
      if (auto* view = button->GetComponent<QuestsButtonView>()) view->OnSelectQuesteType.Remove(this, &QuestsPanelView::OpenTasks);
  for (const auto& task : questButtons)
    if (task) task->OnSelectQuest.Remove(this, &QuestsPanelView::SelectQuest);
}
