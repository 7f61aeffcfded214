#pragma once
// Reading and writing the figures of the catalogue's texts ("5.97 × 10²⁴", "149 598 261", "−89.2 °C"), and
// the conversion of a stored figure into the way FigureDisplay asks for it. The stored text stays the
// source; a figure that cannot be read is shown as stored.
//
//   ParseFigure("5.97 × 10²⁴");                       // 5.97e24
//   FormatFigure(317.8);                              // "318"
//   ShownFigure f = ShowFigure("param_mass", "5.97 × 10²⁴", "unit_kg");  // compared: {"1", "unit_times_earth"}
//   ShowTemperature("−89.2 °C");                      // Fahrenheit: "−128.6 °F"
#include <optional>
#include <string>

// Digits grouped by no-break spaces or blanks, a typographic or ASCII minus, a decimal point, and an
// optional "× 10" with a superscript exponent; trailing text (a unit) is ignored. Empty when no number.
std::optional<double> ParseFigure(const std::string& text);

// Three significant digits, at least the whole part, trailing zeros dropped, groups of three past 9999,
// a typographic minus: 0.0123, 1, 9.45, 318, 1 321.
std::string FormatFigure(double value);

struct ShownFigure {
  std::string value;    // the figure's text
  std::string unitKey;  // localization key of its unit (with its own leading blank)
};

// The figure of a labelled value with its unit key as FigureDisplay shows it; as stored when neither the
// mode nor the scale changes it or the figure cannot be read.
ShownFigure ShowFigure(const std::string& labelKey, const std::string& value, const std::string& unitKey);

// A stored Celsius text ("56.7 °C") in the chosen temperature scale, as stored when it is not one.
std::string ShowTemperature(const std::string& storedCelsius);
