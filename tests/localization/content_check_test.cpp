// The shipped string tables against the content that refers to them. Every key that content uses (the rule
// is in content_keys.h) must be in the tables; every key of the tables must have an English text, and the
// keys that lack some of the ten languages are listed with a count per language: those fall back to English.
#include <fstream>
#include <iostream>
#include <sstream>

#include "content_keys.h"
#include "localization_fixture.h"
#include "services/kiv_parse_json_config.h"

namespace {

const LanguageId kTen[] = {LanguageId::English, LanguageId::German,   LanguageId::Spanish, LanguageId::French,
                           LanguageId::Chinese, LanguageId::Japanese, LanguageId::Russian, LanguageId::Korean,
                           LanguageId::Italian, LanguageId::Vietnamese};

const fs::path kAssets = fs::path(ORRERY_SOURCE_DIR) / "assets";

KeyUses ScanContent(std::vector<std::string>* unreadable) {
  KeyUses uses;
  for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string name = fs::relative(entry.path(), kAssets).string();
    try {
      CollectContentKeys(nlohmann::json::parse(text.str(), nullptr, true, /*ignore_comments=*/true), name, uses);
    } catch (const std::exception& e) {
      unreadable->push_back(name + ": " + e.what());
    }
  }
  return uses;
}

TEST(ContentKeys, FindsKeysWhereContentPutsThem) {
  auto scene = nlohmann::json::parse(R"({"objects": [
    {"name": "Caption", "components": [
      {"type": "Text", "fields": {"text": "[Settings]: [Volume]"}}, {"type": "LocalizeUIText"}]},
    {"name": "Plain", "components": [{"type": "Text", "fields": {"text": "[not a key here]"}}]},
    {"components": [{"type": "CustomLocalizeUI", "fields": {"key": "Play",
        "localizeContainers": [{"localizeKey": "Play_region"}]}}]},
    {"template": "UI/Row", "overrides": {"3": {"fields": {"text": "[Back]"}}}}]})");
  auto asset = nlohmann::json::parse(R"({"type": "TemperatureRangeSpaceObjectParameter", "fields": {"key": "Temp",
    "records": [{"nameKey": "Mars"}, {"infoKey": "  "}]}})");
  auto param = nlohmann::json::parse(R"({"type": "StandartSpaceObjectParameter",
    "fields": {"key": "Mass", "value": "Rocky", "isLocalizeValue": true, "measuringSystemKey": "kg"}})");
  KeyUses uses;
  CollectContentKeys(scene, "s", uses);
  CollectContentKeys(asset, "a", uses);
  CollectContentKeys(param, "p", uses);
  std::vector<std::string> keys;
  for (auto& [k, where] : uses) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"Back", "Mars", "Mass", "Play", "Play_region", "Rocky", "Settings",
                                            "Temp", "Volume", "from", "kg", "to"}));
}

TEST_F(LocalizationTest, ShippedTablesCoverTheContent) {
  rt.app.dataPath = kAssets.string();
  Tokens({"US"}, {"US"});
  Localizator::Init();
  ASSERT_TRUE(Messages("Localizator: Can't load loc file!").empty()) << Messages("Localizator: Can't load")[0];
  ASSERT_FALSE(Localizator::strings.empty());
  for (LanguageId l : kTen) {
    bool declared = std::any_of(Localizator::languageTags.begin(), Localizator::languageTags.end(),
                                [&](auto& t) { return !t.first.empty() && t.second == l; });
    EXPECT_TRUE(declared) << "loc does not declare " << LanguageName(l);
  }

  std::vector<std::string> unreadable;
  KeyUses uses = ScanContent(&unreadable);
  EXPECT_TRUE(unreadable.empty()) << unreadable.front();
  for (auto& [key, where] : uses)
    EXPECT_TRUE(Localizator::HasString(key)) << "key '" << key << "' used by " << where.front() << " is in no table";

  std::map<LanguageId, int> missingPerLanguage;
  std::map<std::string, std::vector<std::string>> keysByGap;  // "German, Spanish" → keys lacking exactly those
  for (auto& [key, texts] : Localizator::strings) {
    EXPECT_TRUE(texts.Has(LanguageId::English)) << "key '" << key << "' has no English text to fall back to";
    std::string gap;
    for (LanguageId l : kTen)
      if (!texts.Has(l)) {
        ++missingPerLanguage[l];
        gap += (gap.empty() ? "" : ", ") + std::string(LanguageName(l));
      }
    if (!gap.empty()) keysByGap[gap].push_back(key);
  }
  std::ostringstream report;
  report << Localizator::strings.size() << " keys, " << uses.size() << " used by content. Falling back to English:";
  for (LanguageId l : kTen) report << " " << LanguageName(l) << " " << missingPerLanguage[l] << ";";
  for (auto& [gap, keys] : keysByGap) {
    std::sort(keys.begin(), keys.end());
    report << "\n  without " << gap << " (" << keys.size() << "):";
    for (auto& k : keys) report << " " << k;
  }
  std::cout << "[ translations ] " << report.str() << "\n";
  RecordProperty("translation_gaps", report.str());
}

std::string ReadAsset(const std::string& name) {
  std::ifstream in(kAssets / name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// What a start-up with --language Russian, Japanese or Polish decides from the shipped configuration.
TEST_F(LocalizationTest, ShippedConfigurationChoosesTheLanguage) {
  struct Case {
    engine::SystemLanguage device;
    LanguageId chosen;
    const char* line;
    const char* text;
  } cases[] = {
      {engine::SystemLanguage::Russian, LanguageId::Russian, "Localizator: Default Language is Russian", "Настройки"},
      {engine::SystemLanguage::Japanese, LanguageId::Japanese, "Localizator: Default Language is Japanese", "設定"},
      {engine::SystemLanguage::Polish, LanguageId::English, "Localizator: Inconsistent: Can set English", "Settings"},
  };
  rt.app.dataPath = kAssets.string();
  for (const Case& c : cases) {
    KivParseJsonConfig::ResetForTests();
    ResetHolders();
    logs.clear();
    ASSERT_TRUE(KivParseJsonConfig::ParseBuildParams(ReadAsset("kiv_builds.txt")));
    ASSERT_TRUE(KivParseJsonConfig::ParseProjectInfo(ReadAsset("kiv_project.txt")));
    Device(c.device);
    Localizator::Init();
    EXPECT_EQ(Localizator::defaultLanguage, c.chosen) << c.line;
    EXPECT_TRUE(Logged(engine::LogType::Log, c.line)) << c.line;
    EXPECT_EQ(Localizator::GetString("Settings"), c.text);
  }
  KivParseJsonConfig::ResetForTests();
}


// Every shipped space object, of the Solar System and beyond, reads in all ten languages: its name and both
// descriptions, and a planet's orbit caption where the catalogue gives one. None of them falls back to English.
TEST_F(LocalizationTest, EverySpaceObjectReadsInAllTenLanguages) {
  rt.app.dataPath = kAssets.string();
  Tokens({"US"}, {"US"});
  Localizator::Init();
  int objects = 0;
  for (const auto& entry : fs::directory_iterator(kAssets / "resources" / "catalogue" / "objects")) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const auto fields = nlohmann::json::parse(text.str(), nullptr, true, true).at("fields");
    const std::string id = fields.at("id");
    ++objects;
    std::vector<std::string> keys = {fields.at("nameKey"), fields.at("infoKey"), fields.at("moreInfoKey")};
    if (Localizator::HasString("obj_" + id + "_orbit")) keys.push_back("obj_" + id + "_orbit");
    for (const std::string& key : keys)
      for (LanguageId l : kTen)
        EXPECT_TRUE(Localizator::HasString(key, l)) << id << ": '" << key << "' has no " << LanguageName(l) << " text";
  }
  EXPECT_GT(objects, 100) << "the Solar System and the universe beyond it";
}

}  // namespace
