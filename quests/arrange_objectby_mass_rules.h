#pragma once
// Ordering by Mass: the rule asset names the parameter in targetType (usually Mass).
//
//   {"type": "ArrangeObjectbyMassRules", "fields": {"targetType": "Mass"}}
#include "quests/ordering_quest_rules.h"

class ArrangeObjectbyMassRules : public OrderingQuestRules {};
