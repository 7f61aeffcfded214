#pragma once
// The localization keys that content files refer to. The rule, applied to every JSON value of a file:
//   - any object member named nameKey, infoKey, moreInfoKey, titleKey, descriptionKey, localizeKey,
//     typeKeyLocalize, measuringSystemKey, fromKey or toKey holding a text (catalogue objects and records,
//     parameter assets, CustomLocalizeUI's localizeContainers);
//   - "key" in the fields of a CustomLocalizeUI component or of an asset whose type ends in "Parameter",
//     and "value" there too when "isLocalizeValue" is true; a TemperatureRangeSpaceObjectParameter without
//     fromKey/toKey uses the default keys "from" and "to";
//   - the bracketed keys in the "text" field of a Text component on an object that carries LocalizeUIText,
//     and in any "text" field of a template instance's overrides.
// A key that is empty or only white space counts as absent.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Key → where it is used ("scenes/menu.scene.json: Text.text").
using KeyUses = std::map<std::string, std::vector<std::string>>;

void CollectContentKeys(const nlohmann::json& file, const std::string& fileName, KeyUses& out);
