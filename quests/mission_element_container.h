#pragma once
// The run-time pairing of one mission element with its button and (ordering quests) its 3D model, made
// by the generator. IsPlace says whether the player has picked or placed it; every change is raised on
// OnChangePlaceState for the play view.
//
//   auto c = std::make_shared<MissionElementContainer>(element, button, model);
//   c->OnChangePlaceState.Add(this, &ArrangeQuestView::CheckChangePlace);
//   c->ChangeStatusPlace(!c->IsPlace);
#include <memory>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "quests/mission_element.h"

class QuestBtnView;

class MissionElementContainer : public std::enable_shared_from_this<MissionElementContainer> {
 public:
  MissionElementContainer(std::shared_ptr<MissionElement> element, QuestBtnView* view, engine::GameObject* model);

  engine::Event<const std::shared_ptr<MissionElementContainer>&> OnChangePlaceState;

  const std::shared_ptr<MissionElement>& ElementMission() const { return element_; }
  QuestBtnView* View() const { return view_.get(); }
  engine::GameObject* Model() const { return model_.get(); }
  bool IsPlace() const { return isPlace_; }

  void ChangeStatusPlace(bool status);

 private:
  std::shared_ptr<MissionElement> element_;
  engine::Ref<QuestBtnView> view_;
  engine::Ref<engine::GameObject> model_;
  bool isPlace_ = false;
};

using ContainerList = std::vector<std::shared_ptr<MissionElementContainer>>;
