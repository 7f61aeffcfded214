#include "quests/arrange_quest_view.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "quests/planets_info_task.h"

void ArrangeQuestView::InitView() {
  if (!model) return;
  if (solarModel) solarModel->SetActive(true);
  if (view) view->SetActive(true);
  HideSpareSlots();
  StartPlay(this, model);
  ShowCheck(false);
}

void ArrangeQuestView::HideSpareSlots() {
  size_t needed = model->GetMissionElements().size();
  if (positions.size() < needed)
    engine::Debug::LogError("ArrangeQuestView: quest '" + model->name() + "' has " + std::to_string(needed) +
                            " elements but the row has only " + std::to_string(positions.size()) + " slots.");
  for (size_t i = needed; i < positions.size(); ++i)
    if (positions[i]) positions[i]->gameObject()->SetActive(false);
}

void ArrangeQuestView::CheckChangePlace(const std::shared_ptr<MissionElementContainer>& container) {
  if (container->IsPlace())
    Reposition(container);
  else
    BackPositionPlanets(container);
  ShowCheck(model && placeList.size() == model->GetMissionElements().size());
}

void ArrangeQuestView::Reposition(const std::shared_ptr<MissionElementContainer>& container) {
  engine::GameObject* model3d = container->Model();
  auto* info = model3d ? model3d->GetComponent<PlanetsInfoTask>() : nullptr;
  for (const auto& slot : positions) {
    if (!slot || slot->Empty) continue;
    if (model3d) model3d->transform()->set_position(slot->transform()->position());
    if (info) info->Pos = slot->gameObject();
    slot->SetStatePosition(true, info ? info->ID : -1);
    placeList.push_back(container);
    return;
  }
}

void ArrangeQuestView::BackPositionPlanets(const std::shared_ptr<MissionElementContainer>& container) {
  engine::GameObject* model3d = container->Model();
  auto* info = model3d ? model3d->GetComponent<PlanetsInfoTask>() : nullptr;
  if (info) {
    model3d->transform()->set_position(info->StartPosition);
    if (info->Pos)
      if (auto* slot = info->Pos->GetComponent<PositionInfoTask>()) slot->SetStatePosition(false, -1);
    info->Pos = nullptr;
  }
  placeList.erase(std::remove(placeList.begin(), placeList.end(), container), placeList.end());
}
