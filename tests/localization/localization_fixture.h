/*
 * Isolates localization tests from one another and gives them small tools to stage a scenario and
 * read its log. Localizator and the two configuration holders are static and outlive a test, so
 * they are emptied on both sides of it, while the runtime and the log list are new with each
 * fixture object. A test writes its tables, sets tokens and device, and only then calls Init.
 */
#pragma once
// A fresh engine with its own resources folder for string tables, the configuration holders emptied,
// Localizator reset, and every log entry recorded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/prefs/player_prefs.h"
#include "localization/localizator.h"
#include "services/kiv_build_params_inside.h"
#include "services/kiv_project_info_inside.h"

namespace fs = std::filesystem;

struct LocalizationTest : ::testing::Test {
  engine::Runtime rt;
  fs::path data;
  std::vector<std::pair<engine::LogType, std::string>> logs;

  void SetUp() override {
    static int counter = 0;
    // Process id and counter keep parallel runs and successive tests out of each other's folders.
    data = fs::temp_directory_path() / ("localization-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    fs::create_directories(data / "resources");
    rt.app.dataPath = data.string();
    rt.app.systemLanguage = engine::SystemLanguage::English;
    rt.app.isEditor = false;
    rt.log.set_echo(false);
    rt.log.messageReceived.Add(
        [this](const std::string& m, const std::string&, engine::LogType t) { logs.emplace_back(t, m); });
    ResetHolders();
  }
  void TearDown() override {
    ResetHolders();
    // The error_code overload keeps a failed removal from throwing during teardown.
    std::error_code ec;
    fs::remove_all(data, ec);
  }
  static void ResetHolders() {
    Localizator::ResetForTests();
    KivBuildParamsInside::ResetForTests();
    KivProjectInfoInside::ResetForTests();
  }

  // Writing a name again replaces the earlier table.
  void WriteResource(const std::string& name, const std::string& text) {
    std::ofstream(data / "resources" / (name + ".xml"), std::ios::binary) << text;
  }
  // Project tokens offered, and this build's tokens.
  static void Tokens(std::vector<std::string> project, std::vector<std::string> build) {
    // Marks both holders as loaded; a test for a missing configuration has to set the fields
    // itself.
    KivProjectInfoInside::availableLanguages = std::move(project);
    KivProjectInfoInside::_loaded = true;
    KivBuildParamsInside::language = std::move(build);
    KivBuildParamsInside::_loaded = true;
  }
  void Device(engine::SystemLanguage l) { rt.app.systemLanguage = l; }

  bool Logged(engine::LogType type, const std::string& message) const {
    // Type and full text must both match.
    return std::find(logs.begin(), logs.end(), std::make_pair(type, message)) != logs.end();
  }
  // Messages that start with `prefix`, in order.
  std::vector<std::string> Messages(const std::string& prefix = "Localizator: ") const {
    std::vector<std::string> out;
    for (auto& [t, m] : logs)
      if (m.rfind(prefix, 0) == 0) out.push_back(m);
    return out;
  }
};

// A basic table declaring English, German and Russian.
inline std::string BasicTable(const std::string& lines) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<body>\n<Languages>\n"
         "<English tag=\"en\" /><German tag=\"de\" /><Russian tag=\"ru\" />\n"
         "</Languages>\n<Text>\n" + lines + "</Text>\n</body>\n";
}
// Declares no languages; its tags have to be known from a basic table.
inline std::string ExtensionTable(const std::string& lines) { return "<body><Text>" + lines + "</Text></body>"; }
