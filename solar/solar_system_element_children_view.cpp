#include "solar/solar_system_element_children_view.h"

#include "catalogue/space_object_levels.h"
#include "engine/content/instantiate.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

void SolarSystemElementChildrenView::SetModel(const std::shared_ptr<AbstractSpaceObject>& object) {
  View::SetModel(object);
  Init();
}

void SolarSystemElementChildrenView::Init() {
  DestroyBtn();
  // A selection made with the panel closed (a tap on a body, the search panel) raises no panel event
  // that could set the button from the scene: it follows the new object here.
  if (!IsPanelOpen()) {
    EnableTargetBtn(true);
    return;
  }
  CreateBtn();
  bool childless = !model || model->GetChildrenCount() == 0;
  if (childless || std::dynamic_pointer_cast<StarsSystemSpaceObject>(model)) HidePanel();
}

void SolarSystemElementChildrenView::CreateBtn() {
  if (!model) return;
  for (const std::shared_ptr<AbstractSpaceObject>& child : model->GetChildrens()) {
    engine::GameObject* copy = engine::Instantiate(prefabChildrenBtn, rootRect.get());
    auto* button = copy ? copy->GetComponent<SelectedObjBtnView>() : nullptr;
    if (!button) {
      engine::Debug::LogError("SolarSystemElementChildrenView on '" + gameObject()->name() +
                              "': the child button template carries no SelectedObjBtnView.");
      if (copy) engine::Destroy(copy);
      continue;
    }
    button->SetObjectData(child);
    allBtnList.push_back(button);
  }
}

void SolarSystemElementChildrenView::DestroyBtn() {
  for (const engine::Ref<SelectedObjBtnView>& button : allBtnList)
    if (button) engine::Destroy(button->gameObject());
  allBtnList.clear();
}

void SolarSystemElementChildrenView::ShowChilrenPanel() {
  if (view) view->SetActive(true);
  DestroyBtn();  // opening an open panel lists the children once, not twice
  CreateBtn();
  OnOpenPanel.Raise();
}

void SolarSystemElementChildrenView::HidePanel() {
  if (view) view->SetActive(false);
  DestroyBtn();
  OnClosePanel.Raise();
}

void SolarSystemElementChildrenView::EnableTargetBtn(bool status) {
  if (childrenBtn) childrenBtn->SetActive(model && status && model->GetChildrenCount() > 0);
}
