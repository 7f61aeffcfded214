/*
 * Matches the whole region code after uppercasing a copy, so "us" gives Fahrenheit, while an empty
 * or unlisted code gives Celsius.
 */
#include "catalogue/figure_display.h"

#include <algorithm>
#include <array>
#include <cctype>

TemperatureScale FigureDisplay::DefaultScaleForRegion(const std::string& regionCode) {
  static constexpr std::array<const char*, 7> fahrenheitRegions = {"US", "PR", "GU", "VI", "AS", "LR", "BS"};
  std::string code = regionCode;
  // Taking unsigned char matters: toupper is undefined for negative char values.
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
  for (const char* r : fahrenheitRegions)
    if (code == r) return TemperatureScale::Fahrenheit;
  return TemperatureScale::Celsius;
}
