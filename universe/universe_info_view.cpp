#include "universe/universe_info_view.h"

#include "catalogue/record_lookup.h"
#include "localization/localizator.h"

void UniverseInfoView::Start() {
  if (objectEvent) objectEvent->Add(this, &UniverseInfoView::OnObjectSent);
}

void UniverseInfoView::OnDestroy() {
  if (objectEvent) objectEvent->Remove(this, &UniverseInfoView::OnObjectSent);
}

void UniverseInfoView::SetModel(const std::shared_ptr<AbstractSpaceObject>& object) {
  if (!object) {
    if (navigationManager) navigationManager->OpenSelectContellation();
    return;
  }
  const UniverseDataContainer* found = FindRecord(allELements, object.get());
  if (nameElement) nameElement->text = Localizator::GetString(object->GetName());
  if (!found) return;
  // A copy: a view may rebuild the list while it is offered the record.
  UniverseDataContainer container = *found;
  View::SetModel(object);
  SetViewsModel(container);
}

void UniverseInfoView::SetViewsModel(const UniverseDataContainer& container) {
  std::vector<engine::Ref<AbstractView>> targets = views;
  for (const auto& view : targets)
    if (view) view->SetModel(ModelValue(container));
  std::vector<engine::Ref<AbstractView>> objectTargets = spaceObjectView;
  for (const auto& view : objectTargets)
    if (view) view->SetModel(ModelValue(container.GetRoot()));
}
