#pragma once
// One quest category of the quest list: its id, its quests in order, the button template and its
// localized title and background. QuestData belongs to the quests module, which defines it and therefore
// registers this record for content files together with its own types.
//
//   title->text = Localizator::GetString(d.GetLocalizeType());
#include <memory>
#include <string>
#include <vector>

#include "engine/content/template_ref.h"
#include "engine/ui/sprite.h"

class QuestData;

struct QuestButtonData {
  std::string typeQuest;
  std::vector<std::shared_ptr<QuestData>> questDatas;
  engine::TemplateRef prefabButton;
  std::string typeKeyLocalize;
  std::shared_ptr<engine::Sprite> backGroundSprite;

  const std::string& GetTypeQuest() const { return typeQuest; }
  const std::vector<std::shared_ptr<QuestData>>& GetQuestDatas() const { return questDatas; }
  const engine::TemplateRef& GetButtonPrefab() const { return prefabButton; }
  const std::string& GetLocalizeType() const { return typeKeyLocalize; }
  const std::shared_ptr<engine::Sprite>& GetBackgroundSprite() const { return backGroundSprite; }
};
