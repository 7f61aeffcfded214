#include "quests/find_quest_view.h"

#include <algorithm>

void FindQuestView::InitView() {
  if (!model) return;
  if (view) view->SetActive(true);
  StartPlay(this, model);
  ShowCheck(false);
}

void FindQuestView::CheckChangePlace(const std::shared_ptr<MissionElementContainer>& container) {
  if (container->IsPlace())
    placeList.push_back(container);
  else
    placeList.erase(std::remove(placeList.begin(), placeList.end(), container), placeList.end());
  ShowCheck(!placeList.empty());
}
