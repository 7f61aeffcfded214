#include "quests/quests_button_view.h"

#include "localization/localizator.h"
#include "services/analytics/sender.h"

void QuestsButtonView::Init(const QuestButtonData& record) {
  data = record;
  datas = record.GetQuestDatas();
  int solved = 0;
  for (const auto& q : datas)
    if (q && q->IsComplete()) ++solved;
  if (progressTask) progressTask->text = std::to_string(solved) + " / " + std::to_string(datas.size());
  if (localizeText) localizeText->text = Localizator::GetString(record.GetLocalizeType());
  if (backGroundImage && record.GetBackgroundSprite()) backGroundImage->sprite = record.GetBackgroundSprite();
}

void QuestsButtonView::OnButtonClicked() {
  Analytics::Sender::SendNameSource("choose_task", "source ", data ? data->GetTypeQuest() : std::string());
  OnSelectQuesteType.Raise(datas);
}
