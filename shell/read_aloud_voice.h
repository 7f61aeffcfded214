#pragma once
// The speech voice for each interface language: the language's own voice where the synthesizer has
// one; Mandarin for Chinese; English for any language the interface does not offer.
//
//   speech.Speak(text, ReadAloudVoice(Localizator::defaultLanguage));   // "de" for German
#include <string>

#include "localization/language_id.h"

std::string ReadAloudVoice(LanguageId language);
