#include "solar/find_solar_system_container.h"

#include "engine/core/game_object.h"
#include "engine/ui/text_case.h"

bool FindSolarSystemContainer::TryContains(const std::string& text) const {
  const std::string wanted = engine::TextToLower(text);
  for (const std::string& name : allNames)
    if (engine::TextToLower(name).find(wanted) != std::string::npos) return true;
  return false;
}

void FindSolarSystemContainer::SetBtn(SelectedObjBtnView* button) {
  btn = button;
  if (btn) btn->SetObjectData(data);
}

void FindSolarSystemContainer::SetEnableStatus(bool status) {
  if (btn) btn->gameObject()->SetActive(status);
}
