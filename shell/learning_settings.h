#pragma once
// The settings that help children and classrooms: read-aloud on the information panels, figures shown
// compared with Earth, the temperature scale (by default the device region's everyday one) and "planets
// where they really are today". Kept in the preference store like the sound settings, mirrored into the
// catalogue's FigureDisplay, and announced on every change.
//
//   LearningSettings::ReadPrefs();                          // Settings::ReadPrefs does it at start-up
//   LearningSettings::SetFiguresCompared(true);             // "figures_compared" = 1, then Changed
//   if (LearningSettings::readAloudEnabled) ...
//   LearningSettings::Changed.Add(this, &Panel::Refresh);
#include "catalogue/figure_display.h"
#include "engine/core/event.h"

struct LearningSettings {
  inline static bool readAloudEnabled = true;
  inline static bool figuresCompared = false;
  inline static TemperatureScale temperatureScale = TemperatureScale::Celsius;
  inline static bool todaySky = false;
  inline static engine::Event<> Changed;

  // Reads the four values: read-aloud on, real units, the region's scale and today's sky off when absent.
  static void ReadPrefs();
  static void SetReadAloudEnabled(bool on);
  static void SetFiguresCompared(bool on);
  static void SetTemperatureScale(TemperatureScale scale);
  static void SetTodaySky(bool on);

  static void ResetForTests();

 private:
  static void Publish();
};
