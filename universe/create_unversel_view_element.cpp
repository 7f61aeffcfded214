#include "universe/create_unversel_view_element.h"

#include "engine/content/instantiate.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

void CreateUnverselViewElement::SetModel(const UniverseDataContainer& container) {
  View::SetModel(container);
  Init();
}

void CreateUnverselViewElement::Init() {
  if (prevUniverseElement) engine::Destroy(prevUniverseElement.get());
  prevUniverseElement = nullptr;
  if (!model) return;
  // Instantiate reports an unreadable template itself; a record without one is reported here.
  engine::GameObject* element =
      model->GetPrefabElement().empty() ? nullptr : engine::Instantiate(model->GetPrefabElement(), rootRect.get());
  if (!element) {
    if (warned_.insert(model->GetId()).second)
      engine::Debug::LogWarning("CreateUnverselViewElement on '" + gameObject()->name() + "': no element view for '" +
                                model->GetId() + "'.");
    return;
  }
  prevUniverseElement = element;
}
