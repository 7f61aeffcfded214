#include "universe/back_btn_view.h"

#include "engine/core/game_object.h"

void BackBtnView::BackBtn_Click() {
  // Before any selection there is nothing above the view either: the exit view is the way out.
  std::shared_ptr<AbstractSpaceObject> parent = model && model->GetRoot() ? model->GetRoot()->GetRootSpaceObject() : nullptr;
  if (!parent) {
    if (exitSceneView) exitSceneView->SetActive(true);
    return;
  }
  if (objectEvent) objectEvent->SendEvent(parent);
}
