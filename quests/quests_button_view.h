#pragma once
// One quest type in the quest panel: its title, background and progress ("2 / 5" solved). A press
// reports "choose_task" and hands the type's quests to the panel.
//
//   view->Init(record);
//   view->OnSelectQuesteType.Add(panel, &QuestsPanelView::OpenTasks);
#include <memory>
#include <optional>
#include <vector>

#include "catalogue/quest_button_data.h"
#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "quests/quest_data.h"
#include "shell/abstract_button_view.h"

using QuestList = std::vector<std::shared_ptr<QuestData>>;

class QuestsButtonView : public AbstractButtonView {
 public:
  engine::Event<const QuestList&> OnSelectQuesteType;
  engine::Ref<engine::Text> progressTask;
  engine::Ref<engine::Text> localizeText;
  engine::Ref<engine::Image> backGroundImage;
  std::optional<QuestButtonData> data;
  QuestList datas;

  void Init(const QuestButtonData& record);
  void OnButtonClicked() override;
};
