#include "universe/universal_panel_view.h"

#include "engine/content/instantiate.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

void UniversalPanelView::OnEnable() {
  if (isInit) return;
  isInit = true;
  CreateConstellationButton();
}

void UniversalPanelView::OnDestroy() {
  for (const auto& object : constellationButtons)
    if (object)
      if (auto* button = object->GetComponent<ConstellationButtonView>())
        button->OnSelectObject.Remove(this, &UniversalPanelView::SelecteSpaceObject);
}

void UniversalPanelView::CreateConstellationButton() {
  for (const ConstallationButtonData& entry : allButtonData) {
    engine::GameObject* copy = engine::Instantiate(entry.GetButtonPrefab(), rootPanel.get());
    auto* button = copy ? copy->GetComponent<ConstellationButtonView>() : nullptr;
    if (!button) {
      engine::Debug::LogError("UniversalPanelView on '" + gameObject()->name() + "': the button template of '" +
                              (entry.GetSpaceObject() ? entry.GetSpaceObject()->GetId() : std::string("(none)")) +
                              "' carries no ConstellationButtonView.");
      if (copy) engine::Destroy(copy);
      continue;
    }
    button->SetObjectData(entry);
    button->OnSelectObject.Add(this, &UniversalPanelView::SelecteSpaceObject);
    constellationButtons.push_back(copy);
  }
  if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(0);
}

void UniversalPanelView::SelecteSpaceObject(std::shared_ptr<AbstractSpaceObject> object) {
  std::vector<engine::Ref<AbstractView>> targets = selectedElement;
  for (const auto& v : targets)
    if (v) v->SetModel(ModelValue(object));
  if (view) view->SetActive(false);
}
