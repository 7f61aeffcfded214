#include "catalogue/temperature_range_space_object_parameter.h"

#include "catalogue/figure_text.h"
#include "localization/localizator.h"

std::string TemperatureRangeSpaceObjectParameter::GetFormattedString() const {
  std::string label = Localizator::GetString(key);
  if (isKeyBold) label = AddBoldStyle(label);
  return label + separatorInfoSymbol + Localizator::GetString(fromKey) + ShowTemperature(fromValue) + Localizator::GetString(toKey) +
         ShowTemperature(toValue) + NEW_LINE_SYMBOL;
}
