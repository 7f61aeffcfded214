#pragma once
// A caption that replaces a key's string-table text on matching devices (a region-specific wording).
//
//   c.localizeKey = "Play"; c.regionCode = "US"; c.localizeString = "Play now"; c.isCheckRegion = true;
//   if (c.IsRegion()) ...      // true on a device whose region code is "US"; stores the code in `code`
#include <string>
#include <vector>

#include "localization/language_id.h"

struct LocalizeContainer {
  std::string localizeKey;
  std::string regionCode;
  std::vector<LanguageId> allLanguage;
  std::string localizeString;
  bool isCheckRegion = false;
  bool isCheckLanguage = false;
  std::string code;  // the device's region code at the last IsRegion()

  const std::string& GetKey() const { return localizeKey; }
  const std::string& GetLocalize() const { return localizeString; }
  const std::string& GetCode() const { return code; }
  // True when the region is not checked, or the device's region code equals regionCode (exactly).
  bool IsRegion();
  // True when the language is not checked, or allLanguage holds Localizator::defaultLanguage.
  bool IsLanguage() const;
};
