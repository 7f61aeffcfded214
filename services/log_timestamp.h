#pragma once
// The date-and-time text of captured log lines, "YYYY-MM-DD HH:MM:SS" in local time (19 characters).
// Parsing accepts exactly what formatting writes, so a timestamped line splits back into its parts.
//
//   std::string t = FormatLogTimestamp(std::time(nullptr));      // "2024-03-05 14:07:09"
//   std::string back; ParseLogTimestamp(t, &back);              // true, back == t
#include <ctime>
#include <string>
#include <string_view>

std::string FormatLogTimestamp(std::time_t when);
// True when `text` is a valid date and time in that form; `normalized` gets it re-formatted.
bool ParseLogTimestamp(std::string_view text, std::string* normalized);
