#pragma once
// The code that unlocks the log console: a text of exactly CONSOLE_ACCESS_CODE_LENGTH characters under
// "console_access_code" in "kiv_project.txt". It is never logged or shown; an absent or malformed
// code leaves the console locked.
//
//   if (ConsoleAccessCodeMatches(typed)) Unlock();
#include <string_view>

inline constexpr int CONSOLE_ACCESS_CODE_LENGTH = 11;

// Whether `code` has the form of an access code (11 characters, counted as UTF-8 code points).
bool IsConsoleAccessCodeForm(std::string_view code);

// Whether `typed` equals the configured code. The time taken does not depend on where the two differ.
bool ConsoleAccessCodeMatches(std::string_view typed);
