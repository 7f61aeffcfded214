/*
 * Sends each kind of event asset through Sender. Two kinds leave their source in
 * PurchaseInfoContainer for NameSourceSessionInfo to report, so what that one sends depends on
 * which asset went before it.
 */
#include "services/analytics/event_info.h"

#include "services/analytics/sender.h"
#include "services/analytics/session_data_counter.h"

namespace Analytics {

void NameInfo::Send() { Sender::Send(eventName); }

void NameSourceInfo::Send() {
  Sender::Send(eventName, source);
  PurchaseInfoContainer::Source = source;
}

void NameSourceSaveSessionInfo::Send() {
  // Counted before the report, so a showCount of 0 is sent as 1 the first time.
  ++showCount;
  PurchaseInfoContainer::Source = source;
  Sender::Send(eventName, source, showCount, SessionDataCounter::NumberOfLaunches());
}

void NameSourceSessionInfo::Send() {
  ++showCount;
  Sender::Send(eventName, PurchaseInfoContainer::Source.value_or(""), showCount, SessionDataCounter::NumberOfLaunches());
}

void EventNameSource::Send() { Sender::SendNameSource(eventName, nameSource, value); }

}  // namespace Analytics
