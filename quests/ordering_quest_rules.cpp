#include "quests/ordering_quest_rules.h"

bool OrderingQuestRules::TryGetResult(const ContainerList& picks) {
  prevValue = -1;
  bool result = true;
  for (const auto& container : picks) {
    int32_t v = container && container->ElementMission() ? container->ElementMission()->GetParamValue(targetType) : -1;
    if (v < prevValue) result = false;
    prevValue = v;
  }
  return result;
}
