/*
 * Writes and reads the fixed-width time text of log lines. Parsing checks the length and
 * separators first, then the digits, then the calendar ranges, and finally rebuilds the text from
 * the numbers. The length check has to come first, since the digit reader does no bounds check of
 * its own.
 */
#include "services/log_timestamp.h"

#include <cstdio>

std::string FormatLogTimestamp(std::time_t when) {
  std::tm tm{};
  localtime_r(&when, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

namespace {

bool Digits(std::string_view text, size_t at, size_t count, int* out) {
  int v = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  *out = v;
  return true;
}

int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // 2024 and 2000 are leap years, 1900 is not.
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

bool ParseLogTimestamp(std::string_view text, std::string* normalized) {
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
    return false;
  int y, mo, d, h, mi, s;
  if (!Digits(text, 0, 4, &y) || !Digits(text, 5, 2, &mo) || !Digits(text, 8, 2, &d) || !Digits(text, 11, 2, &h) ||
      !Digits(text, 14, 2, &mi) || !Digits(text, 17, 2, &s))
    return false;
  // The month range is tested before DaysInMonth, which uses month - 1 as a table index.
  // "2023-02-29" fails here, and so does a seconds value of 60.
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59) return false;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, h, mi, s);
  if (normalized) *normalized = buf;
  return true;
}
