#pragma once
// A fresh engine with the two configuration files of a build in a temporary data folder, scenes by name
// ("SceneCustomCode", "loading", "menu", "game", and "quiet" holding a root "NoNewSceneInterstitial"),
// the platform set to Android and every process-wide service state reset.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.h"
#include "tests/native/log_capture.h"

class ServicesTest : public ::testing::Test {
 protected:
  ServicesTest();
  ~ServicesTest() override;

  // Writes the configuration; `autoInterstitialScenes` is JSON for "auto_interstitial_scenes" ("" leaves it out).
  void WriteConfig(const std::string& autoInterstitialScenes = "");
  void Frames(int n = 1) { rt.RunFrames(n, 1.0 / 60); }
  // Requests the scene and runs the frames that load it and let the services see it.
  void Go(const std::string& scene);

  engine::Runtime rt;
  LogCapture log{rt};
  std::string dataDir;

 private:
  static void ResetProcessState();
};
