#include "content_keys.h"

#include <algorithm>
#include <cctype>

#include "localization/bracket_keys.h"

namespace {

using nlohmann::json;

const char* const kKeyFields[] = {"nameKey",        "infoKey",         "moreInfoKey",        "titleKey",
                                  "descriptionKey", "localizeKey",     "typeKeyLocalize",    "measuringSystemKey",
                                  "fromKey",        "toKey"};

bool Blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

void Use(KeyUses& out, const std::string& key, const std::string& where) {
  if (!Blank(key)) out[key].push_back(where);
}

void UseBracketed(KeyUses& out, const std::string& text, const std::string& where) {
  for (BracketKey k : FindBracketKeys(text)) Use(out, text.substr(k.begin, k.length), where);
}

std::string TextOf(const json& obj, const char* member) {
  auto it = obj.find(member);
  return it != obj.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A typed component or asset: {"type": T, "fields": {...}}.
void TypedKeys(const json& obj, const std::string& where, KeyUses& out) {
  std::string type = TextOf(obj, "type");
  auto fields = obj.find("fields");
  if (type.empty() || fields == obj.end() || !fields->is_object()) return;
  if (type == "CustomLocalizeUI" || EndsWith(type, "Parameter")) Use(out, TextOf(*fields, "key"), where + type + ".key");
  if (EndsWith(type, "Parameter") && fields->value("isLocalizeValue", false))
    Use(out, TextOf(*fields, "value"), where + type + ".value");
  if (type == "TemperatureRangeSpaceObjectParameter") {
    if (!fields->contains("fromKey")) Use(out, "from", where + type + ".fromKey (default)");
    if (!fields->contains("toKey")) Use(out, "to", where + type + ".toKey (default)");
  }
}

// An object of a scene or template whose caption LocalizeUIText localises.
void CaptionKeys(const json& obj, const std::string& where, KeyUses& out) {
  auto comps = obj.find("components");
  if (comps == obj.end() || !comps->is_array()) return;
  bool localized = std::any_of(comps->begin(), comps->end(),
                               [](const json& c) { return c.is_object() && TextOf(c, "type") == "LocalizeUIText"; });
  if (!localized) return;
  for (const json& c : *comps)
    if (c.is_object() && TextOf(c, "type") == "Text" && c.contains("fields") && c["fields"].is_object())
      UseBracketed(out, TextOf(c["fields"], "text"), where + "Text.text");
}

void OverrideKeys(const json& obj, const std::string& where, KeyUses& out) {
  auto overrides = obj.find("overrides");
  if (overrides == obj.end() || !overrides->is_object()) return;
  for (auto& [id, o] : overrides->items())
    if (o.is_object() && o.contains("fields") && o["fields"].is_object())
      UseBracketed(out, TextOf(o["fields"], "text"), where + "overrides[" + id + "].text");
}

void Walk(const json& v, const std::string& where, KeyUses& out) {
  if (v.is_array()) {
    for (const json& e : v) Walk(e, where, out);
    return;
  }
  if (!v.is_object()) return;
  for (const char* f : kKeyFields) Use(out, TextOf(v, f), where + f);
  TypedKeys(v, where, out);
  CaptionKeys(v, where, out);
  OverrideKeys(v, where, out);
  for (auto& [name, member] : v.items()) Walk(member, where, out);
}

}  // namespace

void CollectContentKeys(const json& file, const std::string& fileName, KeyUses& out) {
  Walk(file, fileName + ": ", out);
}
