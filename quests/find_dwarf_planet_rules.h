#pragma once
// Finding every element whose DwarfPlanet flag is set; the rule asset lists the correct answers.
//
//   {"type": "FindDwarfPlanetRules", "fields": {"allElements": ["Quests/Elements/earth"]}}
#include "quests/finding_quest_rules.h"

class FindDwarfPlanetRules : public FindingQuestRules {
 public:
  FindDwarfPlanetRules() : FindingQuestRules(TypeParameter::DwarfPlanet) {}
};
