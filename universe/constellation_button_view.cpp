#include "universe/constellation_button_view.h"

#include "localization/localizator.h"
#include "services/analytics/sender.h"

void ConstellationButtonView::SetObjectData(const ConstallationButtonData& data) {
  spaceObject = data.GetSpaceObject();
  if (backGround) backGround->sprite = data.GetBackground();
  if (icon) icon->sprite = data.GetIcon();
  if (nameObject) nameObject->text = spaceObject ? Localizator::GetString(spaceObject->GetName()) : std::string();
}

void ConstellationButtonView::OnButtonClicked() {
  if (spaceObject) Analytics::Sender::SendNameSource("choose_constellation ", "name:", spaceObject->GetName());
  OnSelectObject.Raise(spaceObject);
}
