/*
 * Subscribes to a runtime's log on construction and keeps each entry's type and text in arrival
 * order, which the query methods then scan. Tests usually call Clear before the step they check,
 * so the counts cover that step alone.
 */
#pragma once
// Records every platform log entry of a runtime, for assertions on exact lines.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/runtime.h"

struct LogEntry {
  engine::LogType type;
  std::string text;
};

class LogCapture {
 public:
  explicit LogCapture(engine::Runtime& rt) {
    // Keeps expected errors out of the test output; entries still arrive through the event.
    rt.log.set_echo(false);
    // The handler holds this pointer, so the capture must stay at one address while the runtime
    // can still log.
    rt.log.messageReceived.Add(
        [this](const std::string& m, const std::string&, engine::LogType t) { entries.push_back({t, m}); }, this);
  }

  int Count(const std::string& text) const {
    return int(std::count_if(entries.begin(), entries.end(), [&](const LogEntry& e) { return e.text == text; }));
  }
  int CountType(engine::LogType t) const {
    return int(std::count_if(entries.begin(), entries.end(), [&](const LogEntry& e) { return e.type == t; }));
  }
  // Counts entries, not occurrences: a text that holds the part twice adds one.
  int CountContaining(const std::string& part) const {
    return int(std::count_if(entries.begin(), entries.end(),
                             [&](const LogEntry& e) { return e.text.find(part) != std::string::npos; }));
  }
  // Texts in order, for comparing a whole sequence.
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (auto& e : entries) out.push_back(e.text);
    return out;
  }
  void Clear() { entries.clear(); }

  std::vector<LogEntry> entries;
};
