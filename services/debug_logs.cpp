#include "services/debug_logs.h"

#include "engine/core/runtime.h"

DebugLogs* DebugLogs::Instance() {
  if (!instance_) instance_ = engine::FindObjectOfType<DebugLogs>(false);
  return instance_.get();
}

void DebugLogs::AddLog(const Log& log) {
  logs.push_back(log);
  OnLogAdded.Raise(logs.back());
}

void DebugLogs::ClearLogs() {
  logs.clear();
  OnLogsCleared.Raise();
}

void DebugLogs::LogCallback(const std::string& condition, const std::string& stackTrace, engine::LogType logType) {
  Log log{logType, condition, stackTrace};
  if (!log.stackTrace.empty()) log.stackTrace.pop_back();
  AddLog(log);
}

void DebugLogs::OnEnable() {
  if (engine::Runtime* rt = engine::Runtime::TryCurrent()) rt->log.messageReceived.Add(this, &DebugLogs::LogCallback);
}

void DebugLogs::OnDisable() {
  if (engine::Runtime* rt = engine::Runtime::TryCurrent())
    rt->log.messageReceived.Remove(this, &DebugLogs::LogCallback);
}

void DebugLogs::OnDestroy() {
  if (instance_.get() == this) instance_.reset();
}
