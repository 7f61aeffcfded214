#pragma once
// The planets' mean longitudes for a date, from their mean orbital elements at J2000 and their rates per
// Julian century (the table and its source: tools/catalogue_data/planet_mean_longitudes.csv).
//
//   std::optional<double> L = MeanLongitudeDegrees("mars", std::time(nullptr));  // 0 <= L < 360
#include <ctime>
#include <optional>
#include <string>

// Julian centuries from J2000.0 (2000-01-01 12:00 TT, taken as UTC: a minute makes no visible difference).
double JulianCenturiesSinceJ2000(std::time_t utc);

// In degrees, 0 up to 360; empty for a body that is not in the table (the Sun, moons).
std::optional<double> MeanLongitudeDegrees(const std::string& bodyId, std::time_t utc);
