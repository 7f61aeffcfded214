#pragma once
// Finding every element whose ThereIsAnAtmosphere flag is set; the rule asset lists the correct answers.
//
//   {"type": "FindObjectWithAtmosphereRules", "fields": {"allElements": ["Quests/Elements/earth"]}}
#include "quests/finding_quest_rules.h"

class FindObjectWithAtmosphereRules : public FindingQuestRules {
 public:
  FindObjectWithAtmosphereRules() : FindingQuestRules(TypeParameter::ThereIsAnAtmosphere) {}
};
