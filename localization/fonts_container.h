#pragma once
// A font for a set of languages (for example one with the glyphs of Chinese, Japanese and Korean).
#include <algorithm>
#include <string>
#include <vector>

#include "localization/language_id.h"

struct FontsContainer {
  std::vector<LanguageId> targetLanguage;
  std::string font;  // a font name, as the text control takes it

  const std::string& GetFont() const { return font; }
  bool IsContains(LanguageId l) const {
    return std::find(targetLanguage.begin(), targetLanguage.end(), l) != targetLanguage.end();
  }
};
