#include "engine/core/log.h"

#include "engine/core/runtime.h"

namespace engine {

const char* LogTypeFileName(LogType t) {
  switch (t) {
    case LogType::Error: return "error";
    case LogType::Assert: return "error";
    case LogType::Warning: return "warning";
    case LogType::Log: return "info";
    case LogType::Exception: return "exception";
  }
  return "info";
}

void PlatformLog::Write(LogType type, std::string_view message, std::string_view stack) {
  std::string msg(message);
  if (file_) {
    std::fprintf(file_, "%s %s\n", LogTypeFileName(type), msg.c_str());
    std::fflush(file_);
  }
  if (echo_) std::fprintf(stderr, "[%s] %s\n", LogTypeFileName(type), msg.c_str());
  if (writing_) return;  // a handler logging from inside the notification is written, not re-notified
  writing_ = true;
  try {
    messageReceived.Raise(msg, std::string(stack), type);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "[exception] log handler failed: %s\n", e.what());
  }
  writing_ = false;
}

bool PlatformLog::OpenFile(const std::string& path) {
  CloseFile();
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    std::fprintf(stderr, "cannot open log file '%s' for writing\n", path.c_str());
    return false;
  }
  return true;
}

void PlatformLog::CloseFile() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

static void WriteCurrent(LogType type, std::string_view message) {
  if (Runtime* rt = Runtime::TryCurrent()) {
    rt->log.Write(type, message);
  } else {
    std::fprintf(stderr, "[%s] %.*s\n", LogTypeFileName(type), int(message.size()), message.data());
  }
}

void Debug::Log(std::string_view m) { WriteCurrent(LogType::Log, m); }
void Debug::LogWarning(std::string_view m) { WriteCurrent(LogType::Warning, m); }
void Debug::LogError(std::string_view m) { WriteCurrent(LogType::Error, m); }
void Debug::LogException(const std::exception& e) { WriteCurrent(LogType::Exception, e.what()); }
void Debug::LogException(std::string_view m) { WriteCurrent(LogType::Exception, m); }
bool Debug::isDebugBuild() {
  Runtime* rt = Runtime::TryCurrent();
  return rt && rt->app.isDevelopmentBuild;
}

}  // namespace engine
