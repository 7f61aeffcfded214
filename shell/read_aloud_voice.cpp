#include "shell/read_aloud_voice.h"

std::string ReadAloudVoice(LanguageId language) {
  switch (language) {
    case LanguageId::German: return "de";
    case LanguageId::Spanish: return "es";
    case LanguageId::French: return "fr";
    case LanguageId::Chinese:
    case LanguageId::ChineseSimplified:
    case LanguageId::ChineseTraditional: return "cmn";
    case LanguageId::Japanese: return "ja";  // a basic voice: it reads kana, and spells out kanji it does not know
    case LanguageId::Russian: return "ru";
    case LanguageId::Korean: return "ko";
    case LanguageId::Italian: return "it";
    case LanguageId::Vietnamese: return "vi";
    default: return "en";
  }
}
