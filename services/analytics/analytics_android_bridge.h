#pragma once
// The Android implementation: static calls on "com.tvo.analytics.EventGenerator", made only while the
// class handle made by StartApp exists. A failing call is reported through the "Tallyon: " logger as an
// exception and goes no further; with DebugMode on each operation logs one "Call Android. " line.
#include <memory>

#include "engine/native/native_class.h"
#include "services/analytics/i_analytics_bridge.h"
#include "services/kiv_logger.h"

namespace Tallyon {

class AndroidBridge : public INativeBridge {
 public:
  static constexpr const char* PLUGIN_CLASS = "com.tvo.analytics.EventGenerator";

  bool DebugMode = false;

  bool GetDebugMode() const override { return DebugMode; }
  void SetDebugMode(bool on) override { DebugMode = on; }
  void StartApp() override;
  void PauseApp() override;
  void StartScene(int sceneID, const std::string& sceneName) override;
  void ButtonClick(const std::string& buttonName) override;
  void GameOver(const std::string& mode) override;
  void LootAppend(const std::string& name, int volume) override;
  void LootConsume(const std::string& name, int volume, const std::string& target) override;
  void StartLevel(const std::string& name, const std::string& mode) override;
  void LevelWin(const std::string& name, const std::string& mode) override;
  void LevelLose(const std::string& name, const std::string& mode) override;
  void LogEvent(const std::string& name) override;
  void LogEvent(const std::string& name, const StringMap& data) override;
  void LogTimedEvent(const std::string& name) override;
  void LogTimedEvent(const std::string& name, const StringMap& data) override;
  void EndTimedEvent(const std::string& name) override;
  void SetCustomData(const StringMap& data) override;

 private:
  template <class... A>
  void Call(const char* method, A&&... args);
  template <class... A>
  void CallWithMap(const char* method, const StringMap& data, A&&... argsBefore);
  void Debug(const std::string& line);

  std::shared_ptr<engine::NativeClass> eventGenerator_;
  KivLogger logger_ = KivLogger::GetInstance("Tallyon: ");
};

}  // namespace Tallyon
