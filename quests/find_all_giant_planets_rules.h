#pragma once
// Finding every element whose GiantPlanet flag is set; the rule asset lists the correct answers.
//
//   {"type": "FindAllGiantPlanetsRules", "fields": {"allElements": ["Quests/Elements/earth"]}}
#include "quests/finding_quest_rules.h"

class FindAllGiantPlanetsRules : public FindingQuestRules {
 public:
  FindAllGiantPlanetsRules() : FindingQuestRules(TypeParameter::GiantPlanet) {}
};
