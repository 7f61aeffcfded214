/*
 * Does the DebugMode check and the formatting for LogOnlyBridge, turning a map into JSON only when
 * the line will be logged.
 */
#include "services/analytics/analytics_log_only_bridge.h"

namespace Tallyon {

void LogOnlyBridge::Note(const std::string& operation, const StringMap* data) {
  if (!DebugMode) return;
  logger_.Log("Call " + label_ + ". " + operation + (data ? ": " + StringMapToJson(*data) : std::string()));
}

}  // namespace Tallyon
