#pragma once
// Base of the finding rules: the picks pass when there are exactly as many as allElements (the correct
// answers) and every pick has targetType equal to defaultValue. Only the length of allElements counts.
//
//   FindAllGiantPlanetsRules r;          // GiantPlanet, 1
//   r.allElements = {jupiter, saturn, uranus, neptune};
//   r.TryGetResult(picks);
#include <cstdint>
#include <memory>
#include <vector>

#include "quests/abstract_quest_rules.h"
#include "quests/mission_element.h"
#include "quests/type_parameter.h"

class FindingQuestRules : public AbstractQuestRules {
 public:
  int32_t targetType = 0;
  int32_t defaultValue = 1;
  std::vector<std::shared_ptr<MissionElement>> allElements;

  bool TryGetResult(const ContainerList& picks) override;

 protected:
  explicit FindingQuestRules(TypeParameter target) : targetType(static_cast<int32_t>(target)) {}
};
