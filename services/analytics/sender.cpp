/*
 * Turns the views' analytics calls into parameter maps, with counts written as decimal text, and
 * passes them to the event manager. The overloads that carry parameters go through Report, which
 * is where a refused key is caught; the one without parameters calls the manager directly.
 */
#include "services/analytics/sender.h"

#include "services/analytics/event_manager.h"

namespace Analytics {

namespace {

// Catches only the reserved-key refusal; another exception type leaving LogEvent would still reach
// the view that made the call.
void Report(const std::string& eventName, const StringMap& data) {
  try {
    Tallyon::EventManager::LogEvent(eventName, data);
  } catch (const Tallyon::ReservedKeyError& e) {
    Tallyon::EventManager::logger().LogError(std::string(e.what()) + " (event " + eventName + ")");
  }
}

}  // namespace

void Sender::Send(const std::string& eventName) { Tallyon::EventManager::LogEvent(eventName); }

void Sender::Send(const std::string& eventName, const std::string& isCommercial) {
  Report(eventName, StringMap{{COMMERCIAL_KEY, isCommercial}});
}

// For example, ("offer", "menu", 2, 5) reports source "menu", countInSession "2" and session "5".
void Sender::Send(const std::string& eventName, const std::string& source, int offerExposedInSession, int sessionCount) {
  Report(eventName, StringMap{{SOURCE_KEY, source},
                              {COUNT_KEY, std::to_string(offerExposedInSession)},
                              {SESSION_KEY, std::to_string(sessionCount)}});
}

void Sender::Send(const std::string& eventName, int count) {
  Report(eventName, StringMap{{COUNT_KEY, std::to_string(count)}});
}

void Sender::SendNameSource(const std::string& eventName, const std::string& sourceName, const std::string& sourceValue) {
  Report(eventName, StringMap{{sourceName, sourceValue}});
}

void Sender::SetSelectedObj(const std::string& eventName, const std::string& sourceName, const std::string& sourceValue,
                            const std::string& placeName, const std::string& placeValue) {
  Report(eventName, StringMap{{sourceName, sourceValue}, {placeName, placeValue}});
}

}  // namespace Analytics
