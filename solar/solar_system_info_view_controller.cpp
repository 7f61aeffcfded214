#include "solar/solar_system_info_view_controller.h"

void SolarSystemInfoViewController::Start() {
  if (objectEvent) objectEvent->Add(this, &SolarSystemInfoViewController::OnObjectSent);
  SetModel(startObject);
}

void SolarSystemInfoViewController::OnDestroy() {
  if (objectEvent) objectEvent->Remove(this, &SolarSystemInfoViewController::OnObjectSent);
}

void SolarSystemInfoViewController::SetModel(const std::shared_ptr<AbstractSpaceObject>& object) {
  View::SetModel(object);
  InitView();
}

void SolarSystemInfoViewController::InitView() {
  // A copy: a view may change the list or the model while it is offered the object.
  std::vector<engine::Ref<AbstractView>> targets = views;
  std::shared_ptr<AbstractSpaceObject> selected = model;
  for (const auto& view : targets)
    if (view) view->SetModel(ModelValue(selected));
}
