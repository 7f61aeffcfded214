#pragma once
// A runtime with the content-delivery types registered, a temporary data folder holding valid
// configuration files and the "CustomCode" plugin list, and a first scene that carries the manager.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "content/content_types.h"
#include "content/custom_resources_manager.h"
#include "content/plugin_stand_ins.h"
#include "services/analytics/event_manager.h"
#include "services/hub/kiv_events.h"
#include "engine/content/type_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/render_types.h"
#include "services/kiv_logger_console.h"
#include "services/kiv_parse_json_config.h"
#include "services/analytics/analytics_types.h"
#include "services/hub/hub_types.h"
#include "services/services_types.h"

namespace content_test {

namespace fs = std::filesystem;
using namespace engine;

inline const char* kBuildFile = R"({"build_params": [{"bundle": "org.orrery.test", "innerID": "orrery",
  "platform": "linux", "language": ["US", "RU"], "has_banner": false, "build_type": "release"}]})";

// The project file with `topLevel` (JSON members, may be empty) beside "project_info".
inline std::string ProjectFile(const std::string& topLevel = "") {
  return std::string(R"({"project_info": {"available_languages": ["US", "RU"], "banner_method": "none",
    "banner_position": {"x": "center", "y": "bottom"}, "orientation": "ll", "resolutions": []})") +
         (topLevel.empty() ? "" : ", " + topLevel) + "}";
}

struct ManagerTest : ::testing::Test {
  Runtime rt;
  fs::path data;
  std::vector<std::string> infos, errors;
  // Editor values of the manager, set before its Awake.
  std::function<void(CustomResourcesManager&)> configure;

  ManagerTest() {
    rt.log.set_echo(false);
    rt.log.messageReceived.Add([this](const std::string& m, const std::string&, LogType t) {
      (t == LogType::Error || t == LogType::Exception ? errors : infos).push_back(m);
    });
    ResetProcessState();
    RegisterRenderTypes(Types());
    RegisterServicesTypes(Types());
    RegisterHubTypes(Types());
    RegisterAnalyticsTypes(Types());
    RegisterContentTypes(Types());
    static int counter = 0;
    data = fs::temp_directory_path() / ("content-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    fs::create_directories(data / "resources" / "CustomCode");
    rt.app.dataPath = data.string();
    Write("kiv_builds.txt", kBuildFile);
    Write("kiv_project.txt", ProjectFile());
    for (const char* plugin : {"KivEvents", "CustomQualitySetup", "EventManager", "KivLoggerConsole"})
      Write(std::string("resources/CustomCode/") + plugin + ".txt", plugin);

    rt.scenes.SetBuildList({"SceneCustomCode", "loading"});
    rt.scenes.RegisterBuilder("SceneCustomCode", [this](Scene& s) {
      GameObject* go = GameObject::Create("CustomResourcesManager", &s);
      go->SetActive(false);
      auto* m = go->AddComponent<CustomResourcesManager>();
      if (configure) configure(*m);
      go->SetActive(true);
      return true;
    });
    rt.scenes.RegisterBuilder("loading", [](Scene&) { return true; });
  }
  ~ManagerTest() override {
    ResetProcessState();
    std::error_code ec;
    fs::remove_all(data, ec);
  }
  static void ResetProcessState() {
    CustomResourcesManager::ResetForTests();
    KivParseJsonConfig::ResetForTests();
    KivLoggerConsole::ResetForTests();
  }

  void Write(const std::string& name, const std::string& text) { std::ofstream(data / name, std::ios::binary) << text; }

  CustomResourcesManager* Open() {
    rt.scenes.OpenNow("SceneCustomCode");
    return CustomResourcesManager::Instance.get();
  }
  std::string ActiveScene() const { return rt.scenes.activeScene() ? rt.scenes.activeScene()->name : ""; }
  bool Logged(const std::string& line) const { return std::find(infos.begin(), infos.end(), line) != infos.end(); }
};

}  // namespace content_test
