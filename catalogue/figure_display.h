#pragma once
// How the information panels show figures: as stored (real units) or compared with Earth, and in which
// temperature scale. The user's settings write these process-wide choices; every parameter reads them each
// time it formats itself, so a change shows on the next panel text without touching the stored values.
//
//   FigureDisplay::mode = FigureMode::ComparedWithEarth;   // "1 × Earth" for Earth's mass
//   FigureDisplay::temperature = FigureDisplay::DefaultScaleForRegion("US");  // Fahrenheit
#include <string>

enum class FigureMode { RealUnits = 0, ComparedWithEarth = 1 };
enum class TemperatureScale { Celsius = 0, Fahrenheit = 1, Kelvin = 2 };

struct FigureDisplay {
  inline static FigureMode mode = FigureMode::RealUnits;
  inline static TemperatureScale temperature = TemperatureScale::Celsius;

  // Fahrenheit where it is the everyday scale (the United States and a few others), Celsius elsewhere.
  static TemperatureScale DefaultScaleForRegion(const std::string& regionCode);
  static void ResetForTests() {
    mode = FigureMode::RealUnits;
    temperature = TemperatureScale::Celsius;
  }
};
