#include "solar/water_simple_script.h"

#include "engine/core/game_object.h"

void WaterSimpleScript::Start() { rend = GetComponent<engine::Renderer>(); }

void WaterSimpleScript::FixedUpdate() {
  if (rend) rend->material()->mainTextureOffset += offestValue;
}
