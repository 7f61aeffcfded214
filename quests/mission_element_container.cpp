#include "quests/mission_element_container.h"

#include "quests/quest_btn_view.h"

MissionElementContainer::MissionElementContainer(std::shared_ptr<MissionElement> element, QuestBtnView* view,
                                                 engine::GameObject* model)
    : element_(std::move(element)), view_(view), model_(model) {}

void MissionElementContainer::ChangeStatusPlace(bool status) {
  isPlace_ = status;
  OnChangePlaceState.Raise(shared_from_this());
}
