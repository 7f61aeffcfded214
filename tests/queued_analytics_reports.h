#pragma once
// Analytics reports made while the analytics service is not running wait in its queue; tests read them there
// as "name [key=value]...", one line a report, in the order they were made.
#include <string>
#include <vector>

#include "services/analytics/event_manager.h"

namespace orrery_test {

inline std::vector<std::string> QueuedAnalyticsReports() {
  std::vector<std::string> out;
  for (const auto& e : Tallyon::EventManager::cachedLogEvents) {
    std::string line = e.name;
    if (e.data)
      for (const auto& [k, v] : *e.data) line += " [" + k + "=" + v + "]";
    out.push_back(line);
  }
  return out;
}

}  // namespace orrery_test
