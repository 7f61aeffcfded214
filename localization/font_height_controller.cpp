#include "localization/font_height_controller.h"

#include "engine/core/application.h"

void FontHeightController::Awake() {
  label = GetComponent<engine::Text>();
  Initialisation();
}

void FontHeightController::Initialisation() {
  if (!label) return;
  label->fontSize = int(percentOfHeight * float(engine::Screen::height()) / 100.0f);
}
