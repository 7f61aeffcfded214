#include "universe/buttons_view.h"

#include "catalogue/space_object_levels.h"
#include "engine/core/game_object.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& button, bool shown) {
  if (button) button->SetActive(shown);
}

}  // namespace

void ButtonsView::SetModel(const std::shared_ptr<AbstractSpaceObject>& object) {
  View::SetModel(object);
  Init();
}

void ButtonsView::Init() {
  const bool system = std::dynamic_pointer_cast<StarsSystemSpaceObject>(model) != nullptr;
  Show(findBtn, system);
  Show(showOrbitBtn, system);
  Show(playModeBtn, system);
  Show(galleryBtn, !system);
  Show(infoBtn, !system);
  Show(childrenBtn, !system && model && model->GetChildrenCount() > 0);
}
