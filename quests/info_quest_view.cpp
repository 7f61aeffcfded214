#include "quests/info_quest_view.h"

#include "localization/localizator.h"

void InfoQuestView::SetModel(const std::shared_ptr<QuestGameData>& game) {
  View::SetModel(game);
  InitView();
}

void InfoQuestView::InitView() {
  const QuestData* quest = model ? model->GetQuestData().get() : nullptr;
  if (!quest) return;
  if (descriptionText) descriptionText->text = Localizator::GetString(quest->GetDescriptionQuestKey());
  if (titleText) titleText->text = Localizator::GetString(quest->GetNameQuestKey());
  if (hintText) hintText->text = quest->GetHintKey().empty() ? std::string() : Localizator::GetString(quest->GetHintKey());
}
