#pragma once
// A headless runtime at 1280x720 with the consoles' process-wide state reset, the platform log
// captured, a preference file in a temporary folder (so a test can restart on it) and the GUI input
// helpers of a person at the screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/rect.h"
#include "services/device_console.h"
#include "services/kiv_logger_console.h"
#include "services/kiv_project_info_inside.h"

namespace consoles_test {

namespace fs = std::filesystem;

inline constexpr const char* kCode = "sky-map-042";  // 11 characters

struct ConsoleTest : ::testing::Test {
  fs::path folder;
  std::unique_ptr<engine::Runtime> rt;
  std::vector<std::string> lines;

  ConsoleTest() {
    static int counter = 0;
    folder = fs::temp_directory_path() / ("consoles-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    fs::create_directories(folder / "data");
    ResetState();
    Restart();
  }
  ~ConsoleTest() override {
    rt.reset();
    ResetState();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  static void ResetState() {
    KivLoggerConsole::ResetForTests();
    DeviceConsole::ResetForTests();
    KivProjectInfoInside::ResetForTests();
    KivProjectInfoInside::consoleAccessCode = kCode;
  }

  // A new process run on the same preference file.
  void Restart() {
    rt.reset();
    KivLoggerConsole::ResetForTests();
    rt = std::make_unique<engine::Runtime>();
    rt->log.set_echo(false);
    rt->log.messageReceived.Add([this](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
    rt->app.screenWidth = 1280;
    rt->app.screenHeight = 720;
    rt->app.persistentDataPath = (folder / "data").string();
    rt->GetService<engine::PrefsStore>().Open((folder / "prefs.sqlite").string());
  }

  void Frame(const std::function<void()>& feed = {}) {
    if (feed) feed();
    rt->Step(1.0 / 60);
  }
  engine::Vec2 Flip(engine::Vec2 gui) const { return {gui.x, float(rt->app.screenHeight) - gui.y}; }
  // A click at a point in GUI coordinates (top-left origin): press on one frame, release on the next.
  void Click(engine::Vec2 gui) {
    Frame([&] { rt->input.FeedMouseButton(0, true, Flip(gui)); });
    Frame([&] { rt->input.FeedMouseButton(0, false, Flip(gui)); });
  }
  void Type(const std::string& text) {
    Frame([&] { rt->input.FeedText(text); });
  }
  void Backspace() {
    Frame([&] { rt->input.FeedKey("backspace", true); });
    Frame([&] { rt->input.FeedKey("backspace", false); });
  }
  bool Logged(const std::string& part) const {
    for (auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};

}  // namespace consoles_test
