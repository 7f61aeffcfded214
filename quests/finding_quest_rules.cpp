#include "quests/finding_quest_rules.h"

bool FindingQuestRules::TryGetResult(const ContainerList& picks) {
  if (picks.size() != allElements.size()) return false;
  bool result = true;
  for (const auto& container : picks) {
    int32_t v = container && container->ElementMission()
                    ? container->ElementMission()->GetParamValue(static_cast<TypeParameter>(targetType))
                    : -1;
    if (v != defaultValue) result = false;
  }
  return result;
}
