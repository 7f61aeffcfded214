#pragma once
// The numbers the asset bundle loader shows while it downloads: the bundle size in its unit, the speed and
// the remaining time, as text.
//
//   BundleSize s = NormaliseSize(5242880);                 // {5, SizeUnit::MB}
//   SpeedText(10, 0.5f, 3.01f, 1);                         // "1.7 MB/s"
//   RemainingTimeText(10, 0.5f, 3.01f, 1);                 // "00:03"
#include <string>

enum class SizeUnit { B = 0, KB = 1, MB = 2, GB = 3 };

const char* SizeUnitName(SizeUnit unit);

struct BundleSize {
  double size = 0;
  SizeUnit unit = SizeUnit::B;
};

// Steps the unit up by 1024 at a time (to GB at most), rounding each quotient to 2 decimals.
BundleSize NormaliseSize(double bytes, SizeUnit unit = SizeUnit::B);

// Rounds to `decimals` places, halves to even.
double RoundHalfEven(double value, int decimals);
// A double as text in the default short form ("1.7", "10", "0.3").
std::string DoubleText(double value);

// `size` in its normalised unit, `progress` 0..1, `seconds` the loading timer.
std::string SpeedText(double size, float progress, float seconds, int packagesCount);
// "mm:ss"; "--:--" while nothing has arrived yet (no rate to divide by) or the figure is not finite.
std::string RemainingTimeText(double size, float progress, float seconds, int packagesCount);
