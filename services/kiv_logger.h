#pragma once
// The framework services' log: each service owns a logger with a fixed prefix. Every message goes to
// the platform log; while the resource manager is still starting up it is also captured directly into
// the console's store (KivLoggerConsole), since the platform notification is not yet the capture path.
//
//   static KivLogger logger = KivLogger::GetInstance("KivEvents:");   // prefix becomes "KivEvents: "
//   logger.Log("ready");                                              // "KivEvents: ready"
//   logger.LogError("no reply");  logger.LogException(e);
//   log.messageReceived.Add(&KivLogger::Logger, &KivLogger::HandleLog);  // how the console captures
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/log.h"

class KivLogger {
 public:
  // The default instance, prefix "".
  static KivLogger Logger;

  // A logger whose prefix ends in exactly the space given, or one appended; no prefix gives "".
  static KivLogger GetInstance(std::string_view logPrefix);
  explicit KivLogger(std::string_view logPrefix = {});

  // One message at the matching level; a null message does nothing.
  void Log(std::string_view message);
  void LogWarning(std::string_view message);
  void LogError(std::string_view message);
  void Log(const char* message);
  void LogWarning(const char* message);
  void LogError(const char* message);
  // An exception report; a null exception pointer does nothing.
  void LogException(const std::exception& exception);
  void LogException(std::exception_ptr exception);

  // Capture step into the console store: (message, stack trace, kind). Also the platform log
  // notification's handler while the console captures.
  void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type);

  const std::string& logPrefix() const { return logPrefix_; }
  // The text of the last message written (prefix and optional timestamp included).
  const std::string& logBuilder() const { return logBuilder_; }

 private:
  void Write(engine::LogType type, std::string_view message);

  std::string logPrefix_;
  std::string logBuilder_;
};
