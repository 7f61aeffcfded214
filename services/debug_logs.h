#pragma once
// Collects every platform log message while enabled, for the panel console (DeviceConsole), and
// tells it about each new record and about clearing.
//
//   if (DebugLogs* d = DebugLogs::Instance()) d->OnLogAdded.Add(this, &DeviceConsole::OnLogAdded);
//   DebugLogs::Instance()->ClearLogs();
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

class DebugLogs : public engine::Component {
 public:
  struct Log {
    engine::LogType type = engine::LogType::Log;
    std::string message;
    std::string stackTrace;
  };

  std::vector<Log> logs;
  engine::Event<const Log&> OnLogAdded;
  engine::Event<> OnLogsCleared;

  DebugLogs() { wantsUpdate = false; }

  // The first collector of the scene, or nullptr.
  static DebugLogs* Instance();
  const std::vector<Log>& Logs() const { return logs; }
  void AddLog(const Log& log);
  void ClearLogs();
  // The platform notification's handler: the stack trace loses its final line feed.
  void LogCallback(const std::string& condition, const std::string& stackTrace, engine::LogType logType);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  inline static engine::Ref<DebugLogs> instance_;
};
