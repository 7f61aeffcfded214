/*
 * Joins a localized heading and the texts of its sub-parameters in list order, skipping null
 * entries and adding no separator between them.
 */
#include "catalogue/combine_space_object_parameter.h"

#include "localization/localizator.h"

std::string CombineSpaceObjectParameter::GetFormattedString() const {
  std::string heading = Localizator::GetString(key);
  // The end symbol is added after the bold style, so it stays outside the markup.
  std::string text = (isKeyBold ? AddBoldStyle(heading) : heading) + endHeadingSymbol;
  if (isNewLineAfterHeading) text += NEW_LINE_SYMBOL;
  for (auto& part : value)
    if (part) text += part->GetFormattedString();
  return text;
}
