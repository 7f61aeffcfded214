#pragma once
// A labelled range: label + ": " + word + lower value + word + upper value + "\n", with nothing put
// between the pieces (the localized words and the stored values carry their own spacing). The label and
// the words are looked up even when blank.
//
//   t.key = "param_surface_temperature"; t.fromValue = "−89.2 °C"; t.toValue = "56.7 °C";
//   // English "from " / " to ": "<b>Surface temperature</b>: from −89.2 °C to 56.7 °C\n"
#include <string>

#include "catalogue/base_parameter.h"

class TemperatureRangeSpaceObjectParameter : public BaseParameter {
 public:
  std::string key;                  // key of the label
  std::string fromKey = "from";     // key of the word before the lower value
  std::string fromValue;            // a Celsius text, shown in FigureDisplay's scale
  std::string toKey = "to";         // key of the word before the upper value
  std::string toValue;              // likewise
  std::string separatorInfoSymbol = ": ";

  std::string GetFormattedString() const override;
};
