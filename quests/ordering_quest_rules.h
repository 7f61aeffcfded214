#pragma once
// Base of the ordering rules: the picks pass when the value of targetType never decreases along the
// order of placing. Every element is read, so a missing parameter is reported even after a failure.
//
//   rules->targetType = TypeParameter::Mass;
//   rules->TryGetResult(picks);   // 3, 5, 5, 9 passes; 3, 5, 4, 9 fails
#include <cstdint>

#include "quests/abstract_quest_rules.h"
#include "quests/type_parameter.h"

class OrderingQuestRules : public AbstractQuestRules {
 public:
  TypeParameter targetType = TypeParameter::DistanceOfSun;
  int32_t prevValue = -1;

  bool TryGetResult(const ContainerList& picks) override;
};
