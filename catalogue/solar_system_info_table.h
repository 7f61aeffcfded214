#pragma once
// The Solar System's parameter records as one data asset, so scenes and tools share one copy of the
// catalogue's figures instead of repeating them in every component that lists records.
//
//   auto table = engine::Resources::Load<SolarSystemInfoTable>("catalogue/solar_system_info");
//   allSpaceObjectInfoContainers = table->allSpaceObjectInfoContainers;
#include <vector>

#include "catalogue/solar_system_info_container.h"
#include "engine/content/asset.h"

class SolarSystemInfoTable : public engine::Asset {
 public:
  std::vector<SolarSystemInfoContainer> allSpaceObjectInfoContainers;
};
