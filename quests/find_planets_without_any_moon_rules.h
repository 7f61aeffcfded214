#pragma once
// Finding every element whose WithoutAnyMoon flag is set; the rule asset lists the correct answers.
//
//   {"type": "FindPlanetsWithoutAnyMoonRules", "fields": {"allElements": ["Quests/Elements/earth"]}}
#include "quests/finding_quest_rules.h"

class FindPlanetsWithoutAnyMoonRules : public FindingQuestRules {
 public:
  FindPlanetsWithoutAnyMoonRules() : FindingQuestRules(TypeParameter::WithoutAnyMoon) {}
};
