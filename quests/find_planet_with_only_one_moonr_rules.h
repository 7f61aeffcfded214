#pragma once
// Finding every element whose OnlyOneMoon flag is set; the rule asset lists the correct answers.
//
//   {"type": "FindPlanetWithOnlyOneMoonrRules", "fields": {"allElements": ["Quests/Elements/earth"]}}
#include "quests/finding_quest_rules.h"

class FindPlanetWithOnlyOneMoonrRules : public FindingQuestRules {
 public:
  FindPlanetWithOnlyOneMoonrRules() : FindingQuestRules(TypeParameter::OnlyOneMoon) {}
};
