#include "quests/mission_element.h"

#include "engine/core/log.h"

int32_t MissionElement::GetParamValue(TypeParameter type) const {
  for (const Parameter& p : allParameters)
    if (p.typeParameter == type) return p.value;
  engine::Debug::LogError(std::string("Parameter ") + TypeParameterName(type) + " not found");
  return -1;
}

bool MissionElement::HasParam(TypeParameter type) const {
  for (const Parameter& p : allParameters)
    if (p.typeParameter == type) return true;
  return false;
}
