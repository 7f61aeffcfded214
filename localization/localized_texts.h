#pragma once
// The texts of one key, by language. A key has at most a handful of languages, so they sit side by
// side in one small array: a look-up reads one or two cache lines instead of walking a tree.
//
//   LocalizedTexts t;
//   t.Add(LanguageId::German, "Masse");           // false when German already has a text
//   if (const std::string* s = t.Find(LanguageId::German)) ...
#include <string>
#include <utility>
#include <vector>

#include "localization/language_id.h"

class LocalizedTexts {
 public:
  const std::string* Find(LanguageId l) const {
    for (const auto& [lang, text] : texts_)
      if (lang == l) return &text;
    return nullptr;
  }
  bool Has(LanguageId l) const { return Find(l) != nullptr; }
  // Stores `text` for `l` unless `l` already has one.
  bool Add(LanguageId l, std::string text) {
    if (Has(l)) return false;
    texts_.emplace_back(l, std::move(text));
    return true;
  }
  size_t size() const { return texts_.size(); }
  auto begin() const { return texts_.begin(); }
  auto end() const { return texts_.end(); }

 private:
  std::vector<std::pair<LanguageId, std::string>> texts_;
};
