#pragma once
// A scene with a window manager built in code: an inactive window template per id (S, A, B) whose buttons
// open A, open A hiding the current window, open B, open an id without an asset, close, and hide the
// windows below; the manager lists the assets of S, A and B and starts with S.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/content/type_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_engine_types.h"
#include "ui/load_window_inspector.h"
#include "ui/ui_types.h"
#include "ui/window.h"
#include "ui/window_buttons.h"
#include "ui/window_manager.h"

namespace ui_parts_test {

using namespace engine;

struct WindowFixture : ::testing::Test {
  std::unique_ptr<Runtime> runtime;
  Runtime* rt = nullptr;
  std::vector<std::string> errors;
  std::map<std::string, std::shared_ptr<WindowAsset>> assets;
  WindowAgregator* manager = nullptr;
  static constexpr double kFrame = 0.125;

  // A fresh runtime (again for each case of a table).
  void SetUp() override {
    WindowAgregator::ResetForTests();
    runtime.reset();
    runtime = std::make_unique<Runtime>();
    rt = runtime.get();
    errors.clear();
    assets.clear();
    manager = nullptr;
    rt->log.set_echo(false);
    rt->log.messageReceived.Add(
        [this](const std::string& m, const std::string&, LogType t) {
          if (t == LogType::Error || t == LogType::Exception) errors.push_back(m);
        },
        this);
    RegisterEngineUiTypes(Types());
    RegisterUiTypes(Types());
    rt->Step(kFrame);  // frame times are known from here on
  }
  void TearDown() override {
    runtime.reset();
    WindowAgregator::ResetForTests();
  }

  static GameObject* UiObject(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name);
    if (parent) go->transform()->SetParent(parent, false);
    return go;
  }

  // A child with an image, a button and a window-aware button kind.
  template <class Kind>
  static Kind* AddButton(GameObject* window, const std::string& name) {
    GameObject* go = UiObject(name, window->transform());
    go->AddComponent<Image>();
    go->AddComponent<engine::Button>();
    return go->AddComponent<Kind>();
  }

  std::shared_ptr<WindowAsset> Asset(const std::string& id) {
    auto& a = assets[id];
    if (!a) {
      a = std::make_shared<WindowAsset>();
      a->id = id;
    }
    return a;
  }

  // An inactive window template with the standard buttons.
  GameObject* WindowTemplate(const std::string& id) {
    GameObject* go = UiObject(id + " template", nullptr);
    go->SetActive(false);
    go->AddComponent<Window>()->IdWindow = id;
    auto* openA = AddButton<ButtonOpen>(go, "Open A");
    openA->targetWindow = Asset("A");
    auto* hiding = AddButton<ButtonOpen>(go, "Open A hiding");
    hiding->targetWindow = Asset("A");
    hiding->needClose = true;
    AddButton<ButtonOpen>(go, "Open B")->targetWindow = Asset("B");
    AddButton<ButtonOpen>(go, "Open Missing")->targetWindow = Asset("Missing");
    AddButton<ButtonClose>(go, "Close");
    AddButton<DisableAllPrevWindowsBtn>(go, "Hide below");
    Asset(id)->window = TemplateRef(go);
    return go;
  }

  // The manager, in mode RectTransform with a canvas template, loading from its inspector list.
  void MakeManager(bool withInspector = true, std::vector<std::string> listed = {"S", "A", "B"}) {
    for (const char* id : {"S", "A", "B"}) WindowTemplate(id);
    GameObject* canvasTemplate = UiObject("Canvas", nullptr);
    canvasTemplate->AddComponent<Canvas>();
    GameObject* go = GameObject::Create("WindowManager");
    go->SetActive(false);
    if (withInspector) {
      auto* inspector = go->AddComponent<LoadWindowInspector>();
      for (auto& id : listed) inspector->WindowsForScene.push_back(Asset(id));
    }
    manager = go->AddComponent<WindowAgregator>();
    manager->Canvas = TemplateRef(canvasTemplate);
    manager->StartWindow = Asset("S");
    go->SetActive(true);
    rt->Step(kFrame);
  }

  std::vector<Window*> Instances(const std::string& id) const {
    std::vector<Window*> out;
    for (Window* w : FindObjectsOfType<Window>(true))
      if (w->gameObject()->name() == id) out.push_back(w);
    return out;
  }
  Window* Live(const std::string& id) const {
    auto all = Instances(id);
    return all.empty() ? nullptr : all.front();
  }

  // Presses a button of the window `id` as a click would; false when the window or button is missing.
  bool PressIn(const std::string& id, const std::string& button) {
    Window* w = Live(id);
    Transform* b = w ? w->transform()->Find(button) : nullptr;
    if (!b) return false;
    b->gameObject()->GetComponent<engine::Button>()->Press();
    rt->Step(kFrame);
    return true;
  }

  std::set<std::string> ActiveWindows() const {
    std::set<std::string> out;
    for (Window* w : FindObjectsOfType<Window>(true))
      if (w->gameObject()->activeInHierarchy()) out.insert(w->gameObject()->name());
    return out;
  }
  std::set<std::string> FocusedWindows() const {
    std::set<std::string> out;
    for (Window* w : FindObjectsOfType<Window>(true))
      if (w->Focus()) out.insert(w->gameObject()->name());
    return out;
  }
};

}  // namespace ui_parts_test
