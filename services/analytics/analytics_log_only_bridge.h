/*
 * Each override hands a fixed operation name to Note, which alone decides whether to log, so the
 * overrides hold no logic of their own. Plain arguments are dropped and only maps reach the log:
 * StartScene(3, "Mars") on a "Linux" bridge logs just "Call Linux. StartScene".
 */
#pragma once
// The analytics bridge of platforms without the plugin: no native call; with DebugMode on each operation
// logs "Call <platform>. " and its name, and for maps ": " and the map as JSON.
//
//   Tallyon::LogOnlyBridge bridge("Linux");   // "Tallyon: Call Linux. SetCustomData: {...}"
#include <string>

#include "services/analytics/i_analytics_bridge.h"
#include "services/kiv_logger.h"

namespace Tallyon {

class LogOnlyBridge : public INativeBridge {
 public:
  explicit LogOnlyBridge(std::string platformLabel) : label_(std::move(platformLabel)) {}

  // Off at first, so the bridge stays silent until SetDebugMode(true).
  bool DebugMode = false;

  bool GetDebugMode() const override { return DebugMode; }
  void SetDebugMode(bool on) override { DebugMode = on; }
  void StartApp() override { Note("StartApp"); }
  void PauseApp() override { Note("PauseApp"); }
  void StartScene(int, const std::string&) override { Note("StartScene"); }
  void ButtonClick(const std::string&) override { Note("ButtonClick"); }
  void GameOver(const std::string&) override { Note("GameOver"); }
  void LootAppend(const std::string&, int) override { Note("LootAppend"); }
  void LootConsume(const std::string&, int, const std::string&) override { Note("LootConsume"); }
  void StartLevel(const std::string&, const std::string&) override { Note("StartLevel"); }
  void LevelWin(const std::string&, const std::string&) override { Note("LevelWin"); }
  void LevelLose(const std::string&, const std::string&) override { Note("LevelLose"); }
  void LogEvent(const std::string&) override { Note("LogEvent"); }
  // Both overloads log the same operation name; the map after it is what tells them apart.
  void LogEvent(const std::string&, const StringMap& data) override { Note("LogEvent", &data); }
  void LogTimedEvent(const std::string&) override { Note("LogTimedEvent"); }
  void LogTimedEvent(const std::string&, const StringMap& data) override { Note("LogTimedEvent", &data); }
  void EndTimedEvent(const std::string&) override { Note("EndTimedEvent"); }
  void SetCustomData(const StringMap& data) override { Note("SetCustomData", &data); }

 private:
  // A null data means the operation has no map, while an empty map still gets ": " and its JSON.
  // The pointer is used only during the call, so passing the address of the caller's map is
  // enough.
  void Note(const std::string& operation, const StringMap* data = nullptr);

  std::string label_;
  KivLogger logger_ = KivLogger::GetInstance("Tallyon: ");
};

}  // namespace Tallyon
