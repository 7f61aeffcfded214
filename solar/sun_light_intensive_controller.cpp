#include "solar/sun_light_intensive_controller.h"

#include "catalogue/record_lookup.h"

void SunLightIntensiveController::SetModel(const std::shared_ptr<AbstractSpaceObject>& value) {
  View::SetModel(value);
  UpdateLight();
}

void SunLightIntensiveController::UpdateLight() {
  const SunIntensiveContainer* found = FindRecord(allContainetrDatas, model.get());
  container = found ? *found : SunIntensiveContainer{};
  if (found && sun) sun->intensity = found->GetLightIntensive();
}
