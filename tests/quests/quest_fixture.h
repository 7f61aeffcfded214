#pragma once
// A fresh runtime for the quest tests: a temporary preference store, a canvas, captured error lines and
// analytics reports, and helpers to make elements, containers and components whose fields are set
// before they wake.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/registration.h"
#include "engine/content/type_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "quests/mission_element.h"
#include "quests/mission_element_container.h"
#include "quests/quest_btn_view.h"
#include "services/analytics/event_manager.h"
#include "shell/custom_level_loader.h"
#include "tests/queued_analytics_reports.h"

namespace quests_test {

using namespace engine;

struct QuestFixture : ::testing::Test {
  Runtime rt;
  std::vector<std::string> errors;
  Canvas* canvas = nullptr;

  QuestFixture() {
    Tallyon::EventManager::ResetForTests();
    CustomLevelLoader::ResetForTests();
    rt.log.set_echo(false);
    // Buttons and models are copied from templates through reflection.
    RegisterAllTypes(Types());
    rt.log.messageReceived.Add([this](const std::string& m, const std::string&, LogType t) {
      if (t == LogType::Error || t == LogType::Exception) errors.push_back(m);
    });
    canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Canvas>();
  }
  ~QuestFixture() override {
    Tallyon::EventManager::ResetForTests();
    CustomLevelLoader::ResetForTests();
  }

  void Frame(int n = 1) { rt.RunFrames(n, 1.0 / 60); }

  static std::vector<std::string> Reports() { return orrery_test::QueuedAnalyticsReports(); }

  static std::shared_ptr<MissionElement> Element(const std::string& name, std::vector<Parameter> params) {
    auto e = std::make_shared<MissionElement>();
    e->set_name(name);
    e->nameKey = name;
    e->allParameters = std::move(params);
    return e;
  }
  static ContainerList Picks(const std::vector<std::shared_ptr<MissionElement>>& elements) {
    ContainerList out;
    for (const auto& e : elements) out.push_back(std::make_shared<MissionElementContainer>(e, nullptr, nullptr));
    return out;
  }

  RectTransform* UiRect(const std::string& name, Transform* parent = nullptr) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name);
    go->transform()->SetParent(parent ? parent : canvas->rectTransform(), false);
    return AsRect(go);
  }
  GameObject* Dormant(const std::string& name) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name);
    go->SetActive(false);
    go->transform()->SetParent(canvas->rectTransform(), false);
    return go;
  }
  // A template of an element button: image, button, QuestBtnView with icon and name.
  TemplateRef ElementButtonTemplate() {
    GameObject* go = UiRect("ElementButton")->gameObject();
    go->AddComponent<Image>();
    go->AddComponent<Button>();
    auto* view = go->AddComponent<QuestBtnView>();
    view->iconButton = UiRect("Icon", go->transform())->gameObject()->AddComponent<Image>();
    view->nameElement = UiRect("Name", go->transform())->gameObject()->AddComponent<Text>();
    return TemplateRef(go);
  }
};

}  // namespace quests_test
