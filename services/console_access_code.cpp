#include "services/console_access_code.h"

#include <algorithm>

#include "services/kiv_project_info_inside.h"

bool IsConsoleAccessCodeForm(std::string_view code) {
  int points = 0;
  for (unsigned char c : code)
    if ((c & 0xC0) != 0x80) ++points;
  return points == CONSOLE_ACCESS_CODE_LENGTH;
}

// Every byte of the longer text is visited and the differences are gathered without branching, so an
// attacker timing the check learns nothing about how much of a guess was right.
bool ConsoleAccessCodeMatches(std::string_view typed) {
  const std::string& code = KivProjectInfoInside::consoleAccessCode;
  if (code.empty()) return false;
  const size_t n = std::max(code.size(), typed.size());
  unsigned diff = unsigned(code.size() ^ typed.size());
  for (size_t i = 0; i < n; ++i) {
    const unsigned char a = i < code.size() ? static_cast<unsigned char>(code[i]) : 0;
    const unsigned char b = i < typed.size() ? static_cast<unsigned char>(typed[i]) : 0;
    diff |= unsigned(a ^ b);
  }
  return diff == 0;
}
