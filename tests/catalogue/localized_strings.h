#pragma once
// String tables for a test: a fresh Localizator holding the given texts, as if Init had read them.
#include <string>

#include "localization/localizator.h"

struct LocalizedStrings {
  LocalizedStrings() {
    Localizator::ResetForTests();
    Localizator::isInited = true;
    Localizator::DefLangLoaded = true;
  }
  ~LocalizedStrings() { Localizator::ResetForTests(); }

  LocalizedStrings& Add(const std::string& key, const std::string& english, const std::string& russian = "") {
    Localizator::AddString(key, english, LanguageId::English);
    if (!russian.empty()) Localizator::AddString(key, russian, LanguageId::Russian);
    return *this;
  }
};
