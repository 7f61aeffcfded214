#include "localization/localization_types.h"

#include "engine/content/type_registry.h"
#include "localization/change_font_language.h"
#include "localization/change_size_font_language.h"
#include "localization/custom_localize_ui.h"
#include "localization/font_height_controller.h"
#include "localization/localize_ui_text.h"

namespace {

void RegisterLanguageId(engine::TypeRegistry& types) {
  using L = LanguageId;
  types.Enum<LanguageId>(
      "LanguageId",
      {{"Afrikaans", L::Afrikaans}, {"Arabic", L::Arabic}, {"Basque", L::Basque}, {"Belarusian", L::Belarusian},
       {"Bulgarian", L::Bulgarian}, {"Catalan", L::Catalan}, {"Chinese", L::Chinese}, {"Czech", L::Czech},
       {"Danish", L::Danish}, {"Dutch", L::Dutch}, {"English", L::English}, {"Estonian", L::Estonian},
       {"Faroese", L::Faroese}, {"Finnish", L::Finnish}, {"French", L::French}, {"German", L::German},
       {"Greek", L::Greek}, {"Hebrew", L::Hebrew}, {"Hungarian", L::Hungarian}, {"Icelandic", L::Icelandic},
       {"Indonesian", L::Indonesian}, {"Italian", L::Italian}, {"Japanese", L::Japanese}, {"Korean", L::Korean},
       {"Latvian", L::Latvian}, {"Lithuanian", L::Lithuanian}, {"Norwegian", L::Norwegian}, {"Polish", L::Polish},
       {"Portuguese", L::Portuguese}, {"Romanian", L::Romanian}, {"Russian", L::Russian},
       {"SerboCroatian", L::SerboCroatian}, {"Slovak", L::Slovak}, {"Slovenian", L::Slovenian},
       {"Spanish", L::Spanish}, {"Swedish", L::Swedish}, {"Thai", L::Thai}, {"Turkish", L::Turkish},
       {"Ukrainian", L::Ukrainian}, {"Vietnamese", L::Vietnamese}, {"ChineseSimplified", L::ChineseSimplified},
       {"ChineseTraditional", L::ChineseTraditional}, {"Unknown", L::Unknown}});
}

void RegisterRecords(engine::TypeRegistry& types) {
  types.Struct<LocalizeContainer>("LocalizeContainer")
      .Field("localizeKey", &LocalizeContainer::localizeKey)
      .Field("regionCode", &LocalizeContainer::regionCode)
      .Field("allLanguage", &LocalizeContainer::allLanguage)
      .Field("localizeString", &LocalizeContainer::localizeString)
      .Field("isCheckRegion", &LocalizeContainer::isCheckRegion)
      .Field("isCheckLanguage", &LocalizeContainer::isCheckLanguage);
  types.Struct<FontsContainer>("FontsContainer")
      .Field("targetLanguage", &FontsContainer::targetLanguage)
      .Field("font", &FontsContainer::font);
  types.Struct<SizeFontsContainer>("SizeFontsContainer")
      .Field("targetLanguage", &SizeFontsContainer::targetLanguage)
      .Field("sizeFont", &SizeFontsContainer::sizeFont)
      .Field("isBestFit", &SizeFontsContainer::isBestFit)
      .Field("minBestFitSize", &SizeFontsContainer::minBestFitSize)
      .Field("maxBestFitSize", &SizeFontsContainer::maxBestFitSize);
}

void RegisterComponents(engine::TypeRegistry& types) {
  types.Component<LocalizeUIText>("LocalizeUIText")
      .Field("upperText", &LocalizeUIText::upperText)
      .Field("firstToUpper", &LocalizeUIText::firstToUpper);
  types.Component<CustomLocalizeUI>("CustomLocalizeUI")
      .Field("key", &CustomLocalizeUI::key)
      .Field("isUpper", &CustomLocalizeUI::isUpper)
      .Field("text", &CustomLocalizeUI::text)
      .Field("localizeContainers", &CustomLocalizeUI::localizeContainers);
  types.Component<ChangeFontLanguage>("ChangeFontLanguage")
      .Field("fontsContainers", &ChangeFontLanguage::fontsContainers);
  types.Component<ChangeSizeFontLanguage>("ChangeSizeFontLanguage")
      .Field("sizeFontsContainers", &ChangeSizeFontLanguage::sizeFontsContainers);
  types.Component<FontHeightController>("FontHeightController")
      .Field("percentOfHeight", &FontHeightController::percentOfHeight);
}

}  // namespace

void RegisterLocalizationTypes(engine::TypeRegistry& types) {
  RegisterLanguageId(types);
  RegisterRecords(types);
  RegisterComponents(types);
}
