#pragma once
// The diagnostic console's process-wide state: the capture store of recent log messages, fed by
// KivLogger::HandleLog, and the settings the resource manager forwards into the console.
// The on-screen display is not built yet; the class already owns the store so every service can log.
//
//   if (KivLoggerConsole::logs) for (auto& entry : *KivLoggerConsole::logs) ...
//   KivLoggerConsole::ResetForTests();   // tests: empty store, initial values
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

class KivLoggerConsole : public engine::Component {
 public:
  // One captured message; `type` is the platform's kind (0 error, 1 assertion, 2 warning, 3 information, 4 exception).
  struct Log {
    std::string timestamp;  // "[date time] " or ""
    std::string message;
    std::string stackTrace;
    int type = 3;
    int logCount = 1;
    bool operator==(const Log&) const = default;
  };

  inline static engine::Ref<KivLoggerConsole> Instance;  // the live console, if any
  inline static int lineSize = 300;                      // entries kept in each list
  inline static bool customCodeEnable = false;           // settings come from the resource manager
  inline static bool customCodeIsInit = false;           // the resource manager finished start-up
  inline static std::optional<std::vector<Log>> logs;           // every captured message, oldest first
  inline static std::optional<std::vector<Log>> collapsedLogs;  // one entry per distinct message

  // Forwarded by the resource manager every frame.
  inline static bool ccEnableConsole = false;
  inline static int ccFontSize = 0;
  inline static int ccLineSize = 0;

  static void ResetForTests();
};
