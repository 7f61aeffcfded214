#include "quests/task_panel_view.h"

#include "localization/localizator.h"

void TaskPanelView::SetQuestData(const std::shared_ptr<QuestData>& q) {
  questData = q;
  bool unlocked = q && q->IsUnlock();
  if (lockGO) lockGO->SetActive(!unlocked);
  if (unlocked) {
    bool done = q->IsComplete();
    if (backGround) backGround->sprite = done ? doneSprite : openSprite;
    if (localizeText) {
      localizeText->text = Localizator::GetString(q->GetDescriptionQuestKey());
      localizeText->color = done ? completeTextColor : noCompleteTextColor;
    }
    return;
  }
  if (backGround) backGround->sprite = closeSprite;
  if (localizeText) localizeText->text.clear();
}

void TaskPanelView::OnButtonClicked() { OnSelectQuest.Raise(questData); }
