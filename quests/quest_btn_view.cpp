#include "quests/quest_btn_view.h"

#include "localization/localizator.h"

void QuestBtnView::SetData(const std::shared_ptr<MissionElement>& element,
                           const std::shared_ptr<MissionElementContainer>& c) {
  container = c;
  if (element) {
    if (iconButton) iconButton->sprite = element->GetIcon();
    if (nameElement) nameElement->text = Localizator::GetString(element->GetNameKey());
  }
  modelElement = c ? c->Model() : nullptr;
}

void QuestBtnView::OnButtonClicked() {
  if (!container) return;
  container->ChangeStatusPlace(!container->IsPlace());
  if (iconButton) iconButton->color = container->IsPlace() ? selectedColor : unSelectedColor;
  if (pickedMark) pickedMark->SetActive(container->IsPlace());
}
