#include "catalogue/figure_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "catalogue/figure_display.h"

namespace {

const std::string kNoBreakSpace = "\xC2\xA0";
const std::string kMinus = "\xE2\x88\x92";
const std::string kTimesTen = "\xC3\x97 10";

// Earth's own figures, as in the facts table (tools/catalogue_data/solar_system.csv).
constexpr double kEarthMassKg = 5.9724e24;
constexpr double kEarthDiameterKm = 12742;
constexpr double kEarthDistanceKm = 149598261;
constexpr double kDaysInYear = 365.25;

bool StartsWith(const std::string& s, size_t at, const std::string& prefix) {
  return s.compare(at, prefix.size(), prefix) == 0;
}

// One superscript digit or minus at `at`: its ASCII character and length, or 0 length.
std::pair<char, size_t> Superscript(const std::string& s, size_t at) {
  static const std::pair<const char*, char> table[] = {
      {"\xE2\x81\xB0", '0'}, {"\xC2\xB9", '1'},     {"\xC2\xB2", '2'},     {"\xC2\xB3", '3'},
      {"\xE2\x81\xB4", '4'}, {"\xE2\x81\xB5", '5'}, {"\xE2\x81\xB6", '6'}, {"\xE2\x81\xB7", '7'},
      {"\xE2\x81\xB8", '8'}, {"\xE2\x81\xB9", '9'}, {"\xE2\x81\xBB", '-'}};
  for (auto& [text, ascii] : table)
    if (StartsWith(s, at, text)) return {ascii, std::char_traits<char>::length(text)};
  return {0, 0};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Grouped(const std::string& whole) {
  if (whole.size() <= 4) return whole;  // 1000..9999 stay together, as is usual
  std::string out;
  for (size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) out += kNoBreakSpace;
    out += whole[i];
  }
  return out;
}

// Rounded to `decimals`, trailing zeros dropped, grouped, with a typographic minus.
std::string FormatFixed(double value, int decimals) {
  // Half up on the decimal figure: 183.95 is 183.949999… in binary and would round down.
  double scale = std::pow(10.0, decimals);
  double rounded = std::floor(std::fabs(value) * scale + 0.5 + 1e-9) / scale;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
  std::string text = buffer;
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  std::string rest = point == std::string::npos ? "" : text.substr(point);
  bool zero = text.find_first_not_of("0.") == std::string::npos;
  return (value < 0 && !zero ? kMinus : "") + Grouped(whole) + rest;
}

ShownFigure Compared(const std::string& labelKey, double figure, const std::string& unitKey) {
  if (unitKey == "unit_kg") return {FormatFigure(figure / kEarthMassKg), "unit_times_earth"};
  if (unitKey == "unit_km" && labelKey == "param_diameter")
    return {FormatFigure(figure / kEarthDiameterKm), "unit_times_earth"};
  if (unitKey == "unit_km" && labelKey == "param_distance_sun")
    return {FormatFigure(figure / kEarthDistanceKm), "unit_times_earth_distance"};
  if (unitKey == "unit_hours") return {FormatFigure(figure / 24), "unit_earth_days"};
  if (unitKey == "unit_hours_retrograde") return {FormatFigure(figure / 24), "unit_earth_days_retrograde"};
  if (unitKey == "unit_days_retrograde") return {FormatFigure(figure), "unit_earth_days_retrograde"};
  if (unitKey == "unit_days" && figure >= 2 * kDaysInYear)
    return {FormatFigure(figure / kDaysInYear), "unit_earth_years"};
  if (unitKey == "unit_days") return {FormatFigure(figure), "unit_earth_days"};
  if (unitKey == "unit_years") return {FormatFigure(figure), "unit_earth_years"};
  return {};
}

double FromCelsius(double celsius, TemperatureScale scale) {
  switch (scale) {
    case TemperatureScale::Fahrenheit: return celsius * 9 / 5 + 32;
    case TemperatureScale::Kelvin: return celsius + 273.15;
    case TemperatureScale::Celsius: break;
  }
  return celsius;
}

const char* ScaleUnitKey(TemperatureScale scale) {
  switch (scale) {
    case TemperatureScale::Fahrenheit: return "unit_fahrenheit";
    case TemperatureScale::Kelvin: return "unit_kelvin";
    case TemperatureScale::Celsius: break;
  }
  return "unit_celsius";
}

const char* ScaleSymbol(TemperatureScale scale) {
  switch (scale) {
    case TemperatureScale::Fahrenheit: return " \xC2\xB0" "F";
    case TemperatureScale::Kelvin: return " K";
    case TemperatureScale::Celsius: break;
  }
  return " \xC2\xB0" "C";
}

}  // namespace

std::optional<double> ParseFigure(const std::string& text) {
  std::string ascii;
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (StartsWith(text, i, kMinus)) {
    ascii += '-';
    i += kMinus.size();
  } else if (i < text.size() && text[i] == '-') {
    ascii += '-';
    ++i;
  }
  while (i < text.size()) {
    if (IsDigit(text[i]) || text[i] == '.') {
      ascii += text[i++];
      continue;
    }
    // A group separator only between digits.
    size_t gap = StartsWith(text, i, kNoBreakSpace) ? kNoBreakSpace.size() : text[i] == ' ' ? 1 : 0;
    if (gap && !ascii.empty() && IsDigit(ascii.back()) && i + gap < text.size() && IsDigit(text[i + gap])) {
      i += gap;
      continue;
    }
    break;
  }
  if (ascii.empty() || !IsDigit(ascii.back())) return std::nullopt;
  double value = std::strtod(ascii.c_str(), nullptr);
  while (i < text.size() && text[i] == ' ') ++i;
  if (StartsWith(text, i, kTimesTen)) {
    std::string exponent;
    for (size_t at = i + kTimesTen.size();;) {
      auto [c, length] = Superscript(text, at);
      if (!length) break;
      exponent += c;
      at += length;
    }
    if (!exponent.empty() && exponent != "-") value *= std::pow(10.0, std::atoi(exponent.c_str()));
  }
  return value;
}

std::string FormatFigure(double value) {
  if (value == 0 || !std::isfinite(value)) return "0";
  int decimals = std::max(0, 2 - static_cast<int>(std::floor(std::log10(std::fabs(value)))));
  return FormatFixed(value, decimals);
}

ShownFigure ShowFigure(const std::string& labelKey, const std::string& value, const std::string& unitKey) {
  ShownFigure stored{value, unitKey};
  std::optional<double> figure = ParseFigure(value);
  if (!figure) return stored;
  if (unitKey == "unit_celsius") {
    if (FigureDisplay::temperature == TemperatureScale::Celsius) return stored;
    return {FormatFixed(FromCelsius(*figure, FigureDisplay::temperature), 1), ScaleUnitKey(FigureDisplay::temperature)};
  }
  if (FigureDisplay::mode != FigureMode::ComparedWithEarth) return stored;
  ShownFigure shown = Compared(labelKey, *figure, unitKey);
  return shown.unitKey.empty() ? stored : shown;
}

std::string ShowTemperature(const std::string& storedCelsius) {
  if (FigureDisplay::temperature == TemperatureScale::Celsius) return storedCelsius;
  if (storedCelsius.find("\xC2\xB0" "C") == std::string::npos) return storedCelsius;
  std::optional<double> figure = ParseFigure(storedCelsius);
  if (!figure) return storedCelsius;
  return FormatFixed(FromCelsius(*figure, FigureDisplay::temperature), 1) + ScaleSymbol(FigureDisplay::temperature);
}
