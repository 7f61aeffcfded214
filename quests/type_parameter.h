#pragma once
// The kinds of parameter a mission element carries: three quantities the ordering rules compare and six
// yes/no flags (1 = yes) the finding rules look for. The numbers are stored in content files by name.
//
//   int mass = element->GetParamValue(TypeParameter::Mass);
//   log("Parameter " + std::string(TypeParameterName(TypeParameter::Mass)) + " not found");
#include <cstdint>

enum class TypeParameter : int32_t {
  DistanceOfSun = 0,
  Diameter = 1,
  Mass = 2,
  DwarfPlanet = 3,
  TerrestrialPlanet = 4,
  OnlyOneMoon = 5,
  GiantPlanet = 6,
  WithoutAnyMoon = 7,
  ThereIsAnAtmosphere = 8,
};

// The kind's name as written in content files ("Mass"); "Unknown" for a number outside the list.
const char* TypeParameterName(TypeParameter type);
