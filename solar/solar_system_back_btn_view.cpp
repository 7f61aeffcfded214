#include "solar/solar_system_back_btn_view.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "shell/custom_level_loader.h"

void SolarSystemBackBtnView::BackBtn_Click() {
  if (std::dynamic_pointer_cast<StarsSystemSpaceObject>(model)) {
    CustomLevelLoader::LoadLevel("menu");
    return;
  }
  if (!objectEvent) {
    engine::Debug::LogError("SolarSystemBackBtnView on '" + gameObject()->name() + "': no selection channel to send on.");
    return;
  }
  objectEvent->SendEvent(solarSystem);
}
