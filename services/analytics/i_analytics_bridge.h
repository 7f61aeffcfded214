#pragma once
// What the analytics service hands to the platform's analytics plugin; one implementation per platform.
// No operation returns a value or throws.
#include <string>

#include "services/bridge/string_map.h"

namespace Tallyon {

class INativeBridge {
 public:
  virtual ~INativeBridge() = default;

  virtual bool GetDebugMode() const = 0;
  virtual void SetDebugMode(bool on) = 0;  // only stores the flag
  virtual void StartApp() = 0;
  virtual void PauseApp() = 0;
  virtual void StartScene(int sceneID, const std::string& sceneName) = 0;
  virtual void ButtonClick(const std::string& buttonName) = 0;
  virtual void GameOver(const std::string& mode) = 0;
  virtual void LootAppend(const std::string& name, int volume) = 0;
  virtual void LootConsume(const std::string& name, int volume, const std::string& target) = 0;
  virtual void StartLevel(const std::string& name, const std::string& mode) = 0;
  virtual void LevelWin(const std::string& name, const std::string& mode) = 0;
  virtual void LevelLose(const std::string& name, const std::string& mode) = 0;
  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name, const StringMap& data) = 0;
  virtual void LogTimedEvent(const std::string& name) = 0;
  virtual void LogTimedEvent(const std::string& name, const StringMap& data) = 0;
  virtual void EndTimedEvent(const std::string& name) = 0;
  virtual void SetCustomData(const StringMap& data) = 0;
};

}  // namespace Tallyon
