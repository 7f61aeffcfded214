/*
 * A static front for one shared INativeBridge. Every forwarding method goes through
 * Implementation(), so the first call of whatever kind, even GetDebugMode, creates the bridge. The
 * bridge keeps its own state, such as the debug flag, between calls. StartApp has to come before
 * the other reports on Android, where the bridge makes calls only once StartApp has made the class
 * handle.
 */
#pragma once
// The analytics service's way into the platform's analytics plugin: picks the implementation of the
// running platform on first use (Android: Tallyon::AndroidBridge, elsewhere a log-only bridge) and
// forwards each report. Nothing here throws.
#include <memory>
#include <string>

#include "engine/core/application.h"
#include "services/analytics/i_analytics_bridge.h"

namespace Tallyon {

class NativeBridge {
 public:
  // Returns a new bridge owned by the caller and leaves the shared one alone.
  static std::unique_ptr<INativeBridge> MakeFor(engine::RuntimePlatform platform);
  // The reference stays valid until ResetForTests destroys the bridge, so fetch it again rather
  // than keep it.
  static INativeBridge& Implementation();

  static bool GetDebugMode() { return Implementation().GetDebugMode(); }
  static void SetDebugMode(bool on) { Implementation().SetDebugMode(on); }
  static void StartApp() { Implementation().StartApp(); }
  // The bridge has no resume operation: resuming repeats StartApp, so an implementation must
  // accept StartApp more than once.
  static void ResumeApp() { Implementation().StartApp(); }
  static void PauseApp() { Implementation().PauseApp(); }
  static void StartScene(int id, const std::string& name) { Implementation().StartScene(id, name); }
  static void ButtonClick(const std::string& name) { Implementation().ButtonClick(name); }
  static void GameOver(const std::string& mode) { Implementation().GameOver(mode); }
  static void LootAppend(const std::string& name, int volume) { Implementation().LootAppend(name, volume); }
  static void LootConsume(const std::string& name, int volume, const std::string& target) {
    Implementation().LootConsume(name, volume, target);
  }
  static void StartLevel(const std::string& name, const std::string& mode) { Implementation().StartLevel(name, mode); }
  static void LevelWin(const std::string& name, const std::string& mode) { Implementation().LevelWin(name, mode); }
  static void LevelLose(const std::string& name, const std::string& mode) { Implementation().LevelLose(name, mode); }
  static void LogEvent(const std::string& name) { Implementation().LogEvent(name); }
  static void LogEvent(const std::string& name, const StringMap& data) { Implementation().LogEvent(name, data); }
  static void LogTimedEvent(const std::string& name) { Implementation().LogTimedEvent(name); }
  static void LogTimedEvent(const std::string& name, const StringMap& data) { Implementation().LogTimedEvent(name, data); }
  static void EndTimedEvent(const std::string& name) { Implementation().EndTimedEvent(name); }
  static void SetCustomData(const StringMap& data) { Implementation().SetCustomData(data); }

  // The next call builds a new bridge, whose debug flag is off again.
  static void ResetForTests() { nativeBridge.reset(); }

 private:
  inline static std::unique_ptr<INativeBridge> nativeBridge;
};

}  // namespace Tallyon
