#include "catalogue/base_parameter.h"

#include "catalogue/blank_text.h"
#include "localization/localizator.h"

std::string BaseParameter::GetFormattedString() const { return ""; }

std::string BaseParameter::Localize(const std::string& key) const {
  if (IsBlankText(key)) return "";
  return Localizator::GetString(key);
}

std::string BaseParameter::AddBoldStyle(const std::string& text) const { return "<b>" + text + "</b>"; }
