#pragma once
// Turns a quest's mission elements into play pieces: shuffles them, then for each makes its button (under
// selectedPanel for ordering quests, findPanel for finding quests), its 3D model at the common start pose
// (ordering quests only) and the container that pairs them. Called once per quest scene; the containers
// are kept in creation order.
//
//   generator->GenerateElements(arrangeQuest);
//   for (auto& c : generator->GetContainers()) c->OnChangePlaceState.Add(...);
#include <memory>
#include <vector>

#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "quests/arrange_quest_game_data.h"
#include "quests/find_quest_game_data.h"
#include "quests/mission_element_container.h"

class GeneratorElements : public engine::Component {
 public:
  GeneratorElements() { wantsUpdate = false; }

  engine::Ref<engine::Transform> selectedPanel;
  engine::Ref<engine::Transform> findPanel;
  engine::Vec3 startPosModel{-100, -300, -100};
  engine::Vec3 startRotation{-90, 180, 0};
  ContainerList missionElementContainers;
  engine::Ref<engine::Transform> targetRect;  // kept for content; not read

  void GenerateElements(const std::shared_ptr<ArrangeQuestGameData>& quest);
  void GenerateElements(const std::shared_ptr<FindQuestGameData>& quest);
  const ContainerList& GetContainers() const { return missionElementContainers; }

  // In-place Fisher–Yates (Durstenfeld) on the runtime's random source, so a seeded run repeats.
  static void Randomizer(std::vector<std::shared_ptr<MissionElement>>& list);
  engine::GameObject* GenerateModel(const engine::TemplateRef& model, const engine::Vec3& position,
                                    const engine::Vec3& euler);

 private:
  void Generate(const QuestGameData& quest, engine::Transform* panel, bool withModels);
  QuestBtnView* MakeButton(const MissionElement& element, engine::Transform* panel);
};
