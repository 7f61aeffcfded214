#include "localization/language_id.h"

#include <iterator>

namespace {

const char* const kNames[] = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish", "Dutch",
    "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew", "Hungarian", "Icelandic",
    "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish", "Portuguese",
    "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish",
    "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional", "Unknown"};
static_assert(std::size(kNames) == size_t(LanguageId::Unknown) + 1);

}  // namespace

const char* LanguageName(LanguageId l) {
  int i = int(l);
  return i >= 0 && i < int(std::size(kNames)) ? kNames[i] : "Unknown";
}

bool TryParseLanguageId(std::string_view name, LanguageId* out) {
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (name == kNames[i]) {
      *out = LanguageId(i);
      return true;
    }
  return false;
}

namespace {

constexpr int kSystemLanguages = int(engine::SystemLanguage::Unknown) + 1;

// Both enumerations share names; the device one also knows languages the tables do not.
struct FromSystem {
  LanguageId map[kSystemLanguages];
  FromSystem() {
    for (int i = 0; i < kSystemLanguages; ++i) {
      map[i] = LanguageId::Unknown;
      TryParseLanguageId(engine::SystemLanguageName(engine::SystemLanguage(i)), &map[i]);
    }
  }
};

}  // namespace

LanguageId LanguageFromSystemLanguage(engine::SystemLanguage l) {
  static const FromSystem table;  // immutable once built; asked on every look-up
  int i = int(l);
  return i >= 0 && i < kSystemLanguages ? table.map[i] : LanguageId::Unknown;
}
