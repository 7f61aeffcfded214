#pragma once
// One parameter of a mission element: its kind and its whole-number value (quantities in the units of
// docs/quests.md, flags 1 = yes).
//
//   {"typeParameter": "Diameter", "value": 12742}
#include <cstdint>

#include "quests/type_parameter.h"

struct Parameter {
  TypeParameter typeParameter = TypeParameter::DistanceOfSun;
  int32_t value = 0;

  TypeParameter GetTypeParameter() const { return typeParameter; }
  int32_t GetValue() const { return value; }
};
