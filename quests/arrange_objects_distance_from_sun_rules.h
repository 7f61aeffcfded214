#pragma once
// Ordering by DistanceOfSun: the rule asset names the parameter in targetType (usually DistanceOfSun).
//
//   {"type": "ArrangeObjectsDistanceFromSunRules", "fields": {"targetType": "DistanceOfSun"}}
#include "quests/ordering_quest_rules.h"

class ArrangeObjectsDistanceFromSunRules : public OrderingQuestRules {};
