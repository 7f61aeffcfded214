#include "services/invariant_number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

std::string_view TrimBlanks(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Shortest round-trip digits and the decimal exponent of the first digit: 1234.5 -> "12345", 3.
void ShortestDigits(double v, std::string* digits, int* exponent) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string_view text(buf, size_t(res.ptr - buf));
  size_t e = text.find('e');
  digits->clear();
  for (char c : text.substr(0, e))
    if (c >= '0' && c <= '9') digits->push_back(c);
  *exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  while (digits->size() > 1 && digits->back() == '0') digits->pop_back();
}

std::string Scientific(const std::string& digits, int exponent) {
  std::string out(1, digits[0]);
  if (digits.size() > 1) out += "." + digits.substr(1);
  out += exponent < 0 ? "E-" : "E+";
  std::string exp = std::to_string(std::abs(exponent));
  if (exp.size() < 2) exp.insert(0, "0");
  return out + exp;
}

std::string Fixed(const std::string& digits, int exponent) {
  int scale = exponent + 1;  // digits before the decimal point
  if (scale <= 0) return "0." + std::string(size_t(-scale), '0') + digits;
  if (size_t(scale) >= digits.size()) return digits + std::string(size_t(scale) - digits.size(), '0');
  return digits.substr(0, size_t(scale)) + "." + digits.substr(size_t(scale));
}

}  // namespace

std::string FormatInvariantNumber(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  std::string sign = std::signbit(value) ? "-" : "";
  if (value == 0) return sign + "0";
  std::string digits;
  int exponent = 0;
  ShortestDigits(std::fabs(value), &digits, &exponent);
  int scale = exponent + 1;
  bool scientific = scale > std::max(int(digits.size()), 15) || scale < -3;
  return sign + (scientific ? Scientific(digits, exponent) : Fixed(digits, exponent));
}

bool ParseInvariantInt(std::string_view text, int* out) {
  text = TrimBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return false;
  long long v = 0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return false;
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  *out = int(v);
  return true;
}

bool ParseInvariantDouble(std::string_view text, double* out) {
  text = TrimBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::string_view body = !text.empty() && text.front() == '-' ? text.substr(1) : text;
  if (body.empty() || !((body.front() >= '0' && body.front() <= '9') || body.front() == '.'))
    return false;  // also keeps infinities and NaN out of configuration values
  double v = 0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
  if (res.ptr != text.data() + text.size()) return false;
  if (res.ec == std::errc::result_out_of_range) {
    // Out of range still reads as the nearest representable value (0 or an infinity).
    v = std::strtod(std::string(text).c_str(), nullptr);
  } else if (res.ec != std::errc()) {
    return false;
  }
  *out = v;
  return true;
}
