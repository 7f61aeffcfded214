#pragma once
// A font size, and best fit with its limits, for a set of languages.
#include <algorithm>
#include <vector>

#include "localization/language_id.h"

struct SizeFontsContainer {
  std::vector<LanguageId> targetLanguage;
  int sizeFont = 14;
  bool isBestFit = false;
  int minBestFitSize = 10;
  int maxBestFitSize = 40;

  int GetSize() const { return sizeFont; }
  int GetMinBestFitSize() const { return minBestFitSize; }
  int GetMaxBestFitSize() const { return maxBestFitSize; }
  bool GetBestFit() const { return isBestFit; }
  bool IsContains(LanguageId l) const {
    return std::find(targetLanguage.begin(), targetLanguage.end(), l) != targetLanguage.end();
  }
};
