#pragma once
// Ordering by Diameter: the rule asset names the parameter in targetType (usually Diameter).
//
//   {"type": "ArrangeObjectbyDiameterRules", "fields": {"targetType": "Diameter"}}
#include "quests/ordering_quest_rules.h"

class ArrangeObjectbyDiameterRules : public OrderingQuestRules {};
