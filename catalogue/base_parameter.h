#pragma once
// A physical parameter of a space object that renders itself as one piece of localized rich text for the
// information panels, which join the pieces of an object's parameters in order. Labels and units are
// localization keys, looked up in the current language each time a piece is formatted (nothing cached).
//
//   std::string text;
//   for (auto& p : record.GetParameters()) if (p) text += p->GetFormattedString();
#include <string>

#include "engine/content/asset.h"

class BaseParameter : public engine::Asset {
 public:
  static inline const std::string NEW_LINE_SYMBOL = "\n";

  bool isKeyBold = true;  // set the label in bold

  // This parameter's piece of the panel text; the empty text in the base.
  virtual std::string GetFormattedString() const;
  // "" for an empty or blank key, otherwise the key's text in the current language.
  virtual std::string Localize(const std::string& key) const;
  // "<b>" + text + "</b>"
  virtual std::string AddBoldStyle(const std::string& text) const;
};

// A parameter with a key of type K and a value of type V.
template <class K, class V>
class AbstractParameter : public BaseParameter {
 public:
  K key{};
  V value{};

  virtual const K& GetKey() const { return key; }
  virtual const V& GetValue() const { return value; }
};
