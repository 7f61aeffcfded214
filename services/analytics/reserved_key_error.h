#pragma once
// Raised to the caller of an analytics report whose parameters use a key the plugin reserves
// ("custom_event_name", "end_timed_event"); nothing of that report is queued or sent.
//
//   try { Tallyon::EventManager::LogEvent(name, params); }
//   catch (const Tallyon::ReservedKeyError& e) { logger.LogError(e.what()); }
#include <stdexcept>

namespace Tallyon {

class ReservedKeyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Tallyon
