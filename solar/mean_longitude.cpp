#include "solar/mean_longitude.h"

#include <cmath>

namespace {

struct MeanElements {
  const char* id;
  double longitudeJ2000;     // degrees
  double ratePerCentury;     // degrees per Julian century
};

// Kept equal to tools/catalogue_data/planet_mean_longitudes.csv (a test compares them).
constexpr MeanElements kTable[] = {
    {"mercury", 252.25032350, 149472.67411175}, {"venus", 181.97909950, 58517.81538729},
    {"earth", 100.46457166, 35999.37244981},    {"mars", -4.55343205, 19140.30268499},
    {"jupiter", 34.39644051, 3034.74612775},    {"saturn", 49.95424423, 1222.49362201},
    {"uranus", 313.23810451, 428.48202785},     {"neptune", -55.12002969, 218.45945325},
    {"pluto", 238.92903833, 145.20780515},
};

constexpr std::time_t kJ2000Utc = 946728000;  // 2000-01-01 12:00:00 UTC
constexpr double kSecondsPerCentury = 36525.0 * 86400.0;

}  // namespace

double JulianCenturiesSinceJ2000(std::time_t utc) { return static_cast<double>(utc - kJ2000Utc) / kSecondsPerCentury; }

std::optional<double> MeanLongitudeDegrees(const std::string& bodyId, std::time_t utc) {
  for (const auto& e : kTable) {
    if (bodyId != e.id) continue;
    double degrees = std::fmod(e.longitudeJ2000 + e.ratePerCentury * JulianCenturiesSinceJ2000(utc), 360.0);
    return degrees < 0 ? degrees + 360 : degrees;
  }
  return std::nullopt;
}
