// Choosing the build's languages and the current one.
#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/prefs/player_prefs.h"
#include "localization/localizator.h"
#include "services/kiv_build_params_inside.h"
#include "services/kiv_project_info_inside.h"

void Localizator::SetDebugLanguage() {
  std::string name = engine::PlayerPrefs::GetString(DebugLanguageEntry, "English");
  LanguageId l;
  if (!TryParseLanguageId(name, &l)) {
    Error("Localizator: Cant set debug language");
    return;
  }
  DebugLanguage = l;
  Info(std::string("Localizator: DebugLanguage is ") + LanguageName(l));
}

void Localizator::SetDefaultLanguage() {
  if (EditorDebugActive()) {
    SetLanguages("English");
    return;
  }
  ChooseFromTokens();
}

void Localizator::ChooseFromTokens() {
  std::vector<LanguageId> list;
  try {
    // Each array is checked just before it is first read, so the project's line is still logged when
    // only the build's file is missing.
    if (!KivProjectInfoInside::_loaded) throw std::runtime_error("the project's language tokens (kiv_project) are not loaded");
    const std::vector<std::string>& available = KivProjectInfoInside::availableLanguages;
    Info("Localizator: available_tokens (kiv_project): " + GetArrayString(available));
    if (!KivBuildParamsInside::_loaded) throw std::runtime_error("the build's language tokens (kiv_builds) are not loaded");
    const std::vector<std::string>& current = KivBuildParamsInside::language;
    Info("Localizator: current_tokens (kiv_builds): " + GetArrayString(current));
    for (const std::string& token : current) {
      if (std::find(available.begin(), available.end(), token) == available.end()) {
        Warning("Localizator: Language token " + token + " not supported.");
        continue;
      }
      LanguageId l = ConvertLanguage(token);
      if (l == LanguageId::Unknown) Error("Localizator: Language token " + token + " is invalid!");
      else list.push_back(l);
    }
    Info("Localizator: Languages converted: " + GetArrayString(list));
  } catch (const std::exception& e) {
    defaultLanguage = LanguageId::Unknown;
    DefLangLoaded = false;
    Error("Localizator: Can't load default language!");
    Error(std::string("Localizator: ") + e.what());
    return;
  }
  SettleLanguages(list);
}

void Localizator::SettleLanguages(const std::vector<LanguageId>& list) {
  if (list.empty()) {
    defaultLanguage = LanguageId::Unknown;
    DefLangLoaded = false;
    return;
  }
  Info(std::string("Localizator: Real SystemLanguage is ") +
       engine::SystemLanguageName(engine::Application::systemLanguage()));
  LanguageId safe = SafeConvertLanguage(DeviceLanguage());
  Info(std::string("Localizator: Safe SystemLanguage is ") + LanguageName(safe));
  languages = list;
  bool matched = false;
  for (LanguageId l : languages) {
    if (l != safe) continue;
    Info(std::string("Localizator: Default Language is ") + LanguageName(l));
    defaultLanguage = l;
    DefLangLoaded = true;
    matched = true;
  }
  if (!matched) {
    Info("Localizator: Default Language not loaded;");
    LanguageId chosen;
    if (std::find(languages.begin(), languages.end(), LanguageId::English) != languages.end()) {
      Info("Localizator: Inconsistent: Can set English");
      chosen = LanguageId::English;
    } else {
      Info("Localizator: Inconsistent: Can't set English, get first");
      chosen = languages.front();
    }
    defaultLanguage = chosen;
    Info(std::string("Localizator: Inconsistent: DefaultLanguage is ") + LanguageName(chosen));
  }
  DefLangLoaded = true;
}

void Localizator::SetLanguages(const std::string& text) {
  auto fail = [] {
    defaultLanguage = LanguageId::Unknown;
    DefLangLoaded = false;
    Error("Localizator: Can't parse languages string!");
  };
  if (text.find(';') == std::string::npos) {
    LanguageId l;
    if (!TryParseLanguageId(text, &l)) return fail();
    defaultLanguage = l;
    return;
  }
  std::vector<LanguageId> parsed;
  for (size_t start = 0;;) {
    size_t cut = text.find(';', start);
    LanguageId l;
    if (!TryParseLanguageId(text.substr(start, cut == std::string::npos ? std::string::npos : cut - start), &l))
      return fail();  // an empty part (a trailing ";") is an unknown name too
    parsed.push_back(l);
    if (cut == std::string::npos) break;
    start = cut + 1;
  }
  defaultLanguage = LanguageId::Unknown;
  languages = parsed;
  LanguageId safe = SafeConvertLanguage(DeviceLanguage());
  bool matched = false;
  for (LanguageId l : languages)
    if (l == safe) {
      defaultLanguage = l;
      DefLangLoaded = true;
      matched = true;
    }
  if (!matched) {
    defaultLanguage = languages.front();
    DefLangLoaded = true;
  }
}
