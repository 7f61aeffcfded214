/*
 * Writes the debug lines for platforms without a plugin; the Query overloads log a value through
 * Note and hand it back unchanged.
 */
#include "services/bridge/log_only_bridge.h"

#include "services/bridge/bool_text.h"

void LogOnlyBridge::Note(const std::string& operation) {
  // Label "Linux" and operation "ShowInterstitial" give "Call Linux. ShowInterstitial".
  if (DebugMode) logger_.Log("Call " + label_ + ". " + operation);
}

bool LogOnlyBridge::Query(const std::string& operation, bool value) {
  Note(operation + ": " + BoolText(value));
  return value;
}

int LogOnlyBridge::Query(const std::string& operation, int value) {
  Note(operation + ": " + std::to_string(value));
  return value;
}

std::string LogOnlyBridge::Query(const std::string& operation, std::string value) {
  Note(operation + ": " + value);
  return value;
}
