#pragma once
// Finding every element whose TerrestrialPlanet flag is set; the rule asset lists the correct answers.
//
//   {"type": "FindTerrestrialPlanetsRules", "fields": {"allElements": ["Quests/Elements/earth"]}}
#include "quests/finding_quest_rules.h"

class FindTerrestrialPlanetsRules : public FindingQuestRules {
 public:
  FindTerrestrialPlanetsRules() : FindingQuestRules(TypeParameter::TerrestrialPlanet) {}
};
