#pragma once
// A fresh runtime for the shell tests: process-wide state reset before and after, the log captured, and
// scenes made in code by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "shell/custom_level_loader.h"
#include "shell/settings.h"

namespace shell_test {

using namespace engine;

// Every process-wide value the shell tests touch, back to its start.
void ResetProcessState();

// Counts the engine's requests to drop unused assets.
struct UnloadCounter : Service {
  int calls = 0;
  void OnUnloadUnused() override { ++calls; }
};

struct ShellTest : ::testing::Test {
  Runtime rt;
  std::vector<std::string> infos, errors;
  static constexpr double kFrame = 1.0 / 60;

  ShellTest() {
    ResetProcessState();
    rt.log.set_echo(false);
    rt.log.messageReceived.Add([this](const std::string& m, const std::string&, LogType t) {
      (t == LogType::Error || t == LogType::Exception ? errors : infos).push_back(m);
    });
  }
  ~ShellTest() override { ResetProcessState(); }

  // A scene whose objects `build` makes; it joins the build list.
  void Scene(const std::string& name, std::function<void(engine::Scene&)> build = {}) {
    auto list = rt.scenes.buildList();
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
    rt.scenes.SetBuildList(list);
    rt.scenes.RegisterBuilder(name, [build](engine::Scene& s) {
      if (build) build(s);
      return true;
    });
  }

  void Frames(int n) { rt.RunFrames(n, kFrame); }
  std::string Active() const { return rt.scenes.activeScene() ? rt.scenes.activeScene()->name : ""; }
  // The scenes loaded so far, in order, from the engine's log.
  std::vector<std::string> LoadedScenes() const {
    std::vector<std::string> out;
    const std::string prefix = "Scene loaded: ";
    for (const std::string& line : infos)
      if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
    return out;
  }
};

}  // namespace shell_test
