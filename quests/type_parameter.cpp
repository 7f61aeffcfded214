#include "quests/type_parameter.h"

const char* TypeParameterName(TypeParameter type) {
  switch (type) {
    case TypeParameter::DistanceOfSun: return "DistanceOfSun";
    case TypeParameter::Diameter: return "Diameter";
    case TypeParameter::Mass: return "Mass";
    case TypeParameter::DwarfPlanet: return "DwarfPlanet";
    case TypeParameter::TerrestrialPlanet: return "TerrestrialPlanet";
    case TypeParameter::OnlyOneMoon: return "OnlyOneMoon";
    case TypeParameter::GiantPlanet: return "GiantPlanet";
    case TypeParameter::WithoutAnyMoon: return "WithoutAnyMoon";
    case TypeParameter::ThereIsAnAtmosphere: return "ThereIsAnAtmosphere";
  }
  return "Unknown";
}
