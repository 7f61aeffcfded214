#include "universe/navigation_button.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "localization/localizator.h"

void NavigationButton::SetObject(const std::shared_ptr<AbstractSpaceObject>& object) {
  targetObject = object;
  if (titleText) titleText->text = Localizator::GetString(object ? object->GetName() : std::string(UNIVERSE_KEY));
}

void NavigationButton::SetArrowEnable(bool enable) {
  if (arrow) arrow->set_enabled(enable);
  // A crumb made inactive has not looked up its button yet.
  if (!button) button = gameObject()->GetComponent<engine::Button>();
  if (button) button->interactable = enable;
}

void NavigationButton::OnButtonClicked() {
  if (!selectObjEvent) {
    engine::Debug::LogError("NavigationButton on '" + gameObject()->name() + "': no selection channel to send on.");
    return;
  }
  selectObjEvent->SendEvent(targetObject);
}
