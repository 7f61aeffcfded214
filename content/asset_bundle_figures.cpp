#include "content/asset_bundle_figures.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "services/invariant_number.h"

const char* SizeUnitName(SizeUnit unit) {
  switch (unit) {
    case SizeUnit::B: return "B";
    case SizeUnit::KB: return "KB";
    case SizeUnit::MB: return "MB";
    case SizeUnit::GB: return "GB";
  }
  return "B";
}

BundleSize NormaliseSize(double size, SizeUnit unit) {
  while (size / 1024 >= 1 && unit != SizeUnit::GB) {
    const double quotient = size / 1024;
    unit = SizeUnit(int(unit) + 1);
    size = RoundHalfEven(quotient, 2);
    if (quotient / 1024 < 1) break;
  }
  return {size, unit};
}

double RoundHalfEven(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  const double scale = std::pow(10.0, decimals);
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(value * scale) / scale;
  std::fesetround(mode);
  return rounded;
}

std::string DoubleText(double value) { return FormatInvariantNumber(value); }

std::string SpeedText(double size, float progress, float seconds, int packagesCount) {
  const double per = double(seconds) * packagesCount;
  const double mb = RoundHalfEven(size * progress / per, 1);
  if (mb > 1) return DoubleText(mb) + " MB/s";
  return DoubleText(RoundHalfEven(size * 1000 * progress / per, 1)) + " KB/s";
}

std::string RemainingTimeText(double size, float progress, float seconds, int packagesCount) {
  const double left = size * (1 - double(progress) / packagesCount);
  const double rate = size * progress / (double(seconds) * packagesCount);
  const double quotient = left / rate;
  // Nothing received yet (or a size of 0) leaves no rate; "--:--" instead of an infinite time.
  if (!(rate > 0) || !std::isfinite(quotient) || std::fabs(quotient) > double(std::numeric_limits<int>::max()))
    return "--:--";
  const long long s = std::llrint(RoundHalfEven(quotient, 0));
  const long long minutes = std::max(0LL, s / 60), secs = std::max(0LL, s % 60);
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, secs);
  return text;
}
