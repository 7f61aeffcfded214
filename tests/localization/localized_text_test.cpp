/*
 * Tests the components that put translated text, fonts and sizes on a caption, first built in code
 * and then loaded from content files. Captions start inactive, so fields are filled in before
 * activation wakes the components. Some components act on enabling and some on the first frame, so
 * a test either activates the object or also steps the runtime. The current language comes from
 * Init, from look-ups or from direct assignment, and the order of these decides what a component
 * sees.
 */
#include "engine/content/content_install.h"
#include "engine/content/type_registry.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_engine_types.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "localization/change_font_language.h"
#include "localization/change_size_font_language.h"
#include "localization/custom_localize_ui.h"
#include "localization/font_height_controller.h"
#include "localization/localization_types.h"
#include "localization/localize_ui_text.h"
#include "localization_fixture.h"

using engine::GameObject;
using engine::SystemLanguage;
using L = LanguageId;

namespace {

struct LocalizedTextTest : LocalizationTest {
  void SetUp() override {
    LocalizationTest::SetUp();
    Tokens({"EN", "DE", "RU", "JP"}, {"EN", "DE", "RU", "JP"});
    // The gaps are deliberate inputs: Shout has no German text and Back has English only. Japanese
    // is declared but no line uses it.
    WriteResource("loc", "<body><Languages><English tag=\"en\" /><German tag=\"de\" /><Russian tag=\"ru\" />"
                         "<Japanese tag=\"ja\" /></Languages><Text>\n"
                         "<Line text=\"Shout\"><en>HELLO WORLD</en><ru>ПРИВЕТ, МИР</ru></Line>\n"
                         "<Line text=\"Play\"><en>Play</en><de>Spielen</de></Line>\n"
                         "<Line text=\"Back\"><en>Back</en></Line>\n"
                         "</Text></body>");
  }
  // An inactive caption object, so components can be set up before they wake.
  engine::Text* Caption(const std::string& text) {
    GameObject* go = GameObject::CreateWith<engine::RectTransform>("Caption");
    // Must come before the components are added, or they would wake with empty fields.
    go->SetActive(false);
    auto* t = go->AddComponent<engine::Text>();
    t->text = text;
    return t;
  }
};

// With firstToUpper the joined text "HELLO WORLD / Back" is lowered as a whole except for its
// first letter, so the second word loses its capital too.
TEST_F(LocalizedTextTest, LocalizeUITextLocalisesOnceThenLeaves) {
  engine::Text* t = Caption("[Shout] / [Back]");
  auto* c = t->gameObject()->AddComponent<LocalizeUIText>();
  c->firstToUpper = true;
  t->gameObject()->SetActive(true);
  rt.Step(1.0 / 60);  // Start: the tables are not ready, so it initialises them itself
  EXPECT_EQ(t->text, "Hello world / back");
  EXPECT_TRUE(Localizator::isInited);
  EXPECT_EQ(t->gameObject()->GetComponent<LocalizeUIText>(), nullptr) << "the component removed itself";
  EXPECT_EQ(Localizator::onInitedEvent.Count(), 1u) << "its handler left with it";

  // The tables are ready by now, and the look-up follows the changed device language without a new
  // Init.
  Device(SystemLanguage::Russian);
  engine::Text* upper = Caption("[Shout]");
  upper->gameObject()->AddComponent<LocalizeUIText>()->upperText = true;
  upper->gameObject()->SetActive(true);
  rt.Step(1.0 / 60);
  EXPECT_EQ(upper->text, "ПРИВЕТ, МИР");
  Localizator::Init();
  EXPECT_EQ(t->text, "Hello world / back") << "later language changes do not reach a localised caption";
}

LocalizeContainer Entry(const char* key, const char* region, const char* text, bool checkRegion) {
  LocalizeContainer c;
  c.localizeKey = key;
  c.regionCode = region;
  c.localizeString = text;
  c.isCheckRegion = checkRegion;
  return c;
}

struct RegionCase {
  bool checkRegion;
  SystemLanguage device;
  // The region of the device, not that of the container entry, which is US in both entries.
  const char* region;
  const char* shown;
};

// An entry replaces the table's text only if its key matches, the device is English and, when the
// check is on, the regions agree. With region GB the checked US entry is passed over and the
// table's "Play" is shown; unchecked, it wins. German devices get "Spielen" either way.
TEST_F(LocalizedTextTest, CustomLocalizeUIPrefersItsRegionEntryOnEnglishDevices) {
  const RegionCase cases[] = {
      {true, SystemLanguage::English, "US", "Play now, partner"},
      {true, SystemLanguage::English, "GB", "Play"},
      {true, SystemLanguage::German, "US", "Spielen"},
      {false, SystemLanguage::English, "GB", "Play now, partner"},
      {false, SystemLanguage::German, "DE", "Spielen"},
  };
  Localizator::Init();
  for (const RegionCase& c : cases) {
    Device(c.device);
    rt.app.regionCode = c.region;
    engine::Text* t = Caption("designer text");
    auto* ui = t->gameObject()->AddComponent<CustomLocalizeUI>();
    ui->key = "Play";
    ui->text = t;
    // The first entry has another key but no region check, so choosing by position alone would
    // show "wrong entry".
    ui->localizeContainers = {Entry("Other", "US", "wrong entry", false),
                              Entry("Play", "US", "Play now, partner", c.checkRegion)};
    t->gameObject()->SetActive(true);
    EXPECT_EQ(t->text, c.shown) << engine::SystemLanguageName(c.device) << "/" << c.region;
    ASSERT_NE(ui->container, nullptr);
    EXPECT_EQ(ui->container->GetCode(), c.region) << "the region code read is kept";
  }
}

// The component listens for Init only while enabled. The German Init therefore passes it by, and
// enabling the object again makes it read the text afresh.
TEST_F(LocalizedTextTest, CustomLocalizeUIFollowsEveryInitWhileEnabled) {
  engine::Text* t = Caption("designer text");
  auto* ui = t->gameObject()->AddComponent<CustomLocalizeUI>();
  ui->key = "Play";
  ui->isUpper = true;
  t->gameObject()->SetActive(true);
  EXPECT_EQ(t->text, "") << "cleared until the tables are ready";
  Localizator::Init();
  EXPECT_EQ(t->text, "PLAY") << "the text control on the same object serves when none is set";

  t->gameObject()->SetActive(false);
  Device(SystemLanguage::German);
  Localizator::Init();
  EXPECT_EQ(t->text, "PLAY") << "not while disabled";
  t->gameObject()->SetActive(true);
  EXPECT_EQ(t->text, "SPIELEN") << "re-read on enable";

  // Changing the key does nothing by itself; the next Init picks it up. Upper case is applied to
  // the final text, so the not-found message is raised as well.
  ui->key = "Missing";
  Localizator::Init();
  EXPECT_EQ(t->text, "STRING 'MISSING' NOT FOUND (DL: TRUE)");
}

TEST_F(LocalizedTextTest, FontAndSizeFollowTheCurrentLanguage) {
  engine::Text* t = Caption("x");
  t->font = "Designer";
  t->fontSize = 30;
  t->resizeTextMinSize = 12;
  t->resizeTextMaxSize = 48;
  auto* font = t->gameObject()->AddComponent<ChangeFontLanguage>();
  // Japanese stands in two entries, so the test can tell that the earlier one wins.
  font->fontsContainers = {{{L::German}, "Latin"}, {{L::Korean, L::Japanese}, "CJK"}, {{L::Japanese}, "Later"}};
  auto* size = t->gameObject()->AddComponent<ChangeSizeFontLanguage>();
  // The values are size, best fit, minimum and maximum. The limits 1 and 99 must not reach the
  // text, because best fit is off in that entry.
  size->sizeFontsContainers = {{{L::Japanese}, 24, false, 1, 99}, {{L::Russian}, 20, true, 8, 22}};

  // Assigned directly without Init; the components read it when the object is enabled.
  Localizator::defaultLanguage = L::Japanese;
  t->gameObject()->SetActive(true);
  EXPECT_EQ(t->font, "CJK") << "the first entry holding the language";
  EXPECT_EQ(t->fontSize, 24);
  EXPECT_FALSE(t->resizeTextForBestFit);
  EXPECT_EQ(t->resizeTextMinSize, 12) << "limits untouched while best fit is off";
  EXPECT_EQ(t->resizeTextMaxSize, 48);

  // Switching the object off and on makes both components apply their entries again. Russian has a
  // size entry but no font entry, so the font keeps the Japanese choice and does not return to
  // "Designer".
  t->gameObject()->SetActive(false);
  Localizator::defaultLanguage = L::Russian;
  t->gameObject()->SetActive(true);
  EXPECT_EQ(t->font, "CJK") << "no entry: the font stays";
  EXPECT_EQ(t->fontSize, 20);
  EXPECT_TRUE(t->resizeTextForBestFit);
  EXPECT_EQ(t->resizeTextMinSize, 8);
  EXPECT_EQ(t->resizeTextMaxSize, 22);
}

TEST_F(LocalizedTextTest, FontHeightFollowsTheScreenOnce) {
  rt.app.screenHeight = 1080;
  engine::Text* t = Caption("x");
  t->gameObject()->AddComponent<FontHeightController>()->percentOfHeight = 5;
  t->gameObject()->SetActive(true);
  // 5 percent of 1080 is 54; a new computation at height 720 would give 36.
  EXPECT_EQ(t->fontSize, 54);
  rt.app.screenHeight = 720;
  rt.Step(1.0 / 60);
  EXPECT_EQ(t->fontSize, 54) << "not recomputed";
}

// Loads the same components through the content reader, which checks field names, language names
// turned into ids, and the reference "text": 5 to the component with id 5.
TEST_F(LocalizedTextTest, ComponentsComeFromContentFiles) {
  std::ofstream(data / "build.json") << R"({"scenes": ["captions"]})";
  fs::create_directories(data / "scenes");
  std::ofstream(data / "scenes" / "captions.scene.json") << R"({"objects": [
    {"name": "Title", "components": [
      {"type": "RectTransform"},
      {"type": "Text", "fields": {"text": "[Back]", "font": "Designer"}},
      {"type": "LocalizeUIText", "fields": {"upperText": true}},
      {"type": "ChangeFontLanguage", "fields": {"fontsContainers": [{"targetLanguage": ["German"], "font": "Latin"}]}},
      {"type": "ChangeSizeFontLanguage", "fields": {"sizeFontsContainers": [
        {"targetLanguage": ["German", "Russian"], "sizeFont": 31, "isBestFit": true, "minBestFitSize": 9, "maxBestFitSize": 33}]}},
      {"type": "FontHeightController", "fields": {"percentOfHeight": 10}}]},
    {"name": "Play", "components": [
      {"type": "RectTransform"},
      {"id": 5, "type": "Text"},
      {"type": "CustomLocalizeUI", "fields": {"key": "Play", "isUpper": false, "text": 5, "localizeContainers": [
        {"localizeKey": "Play", "regionCode": "US", "allLanguage": ["English"], "localizeString": "Go!",
         "isCheckRegion": true, "isCheckLanguage": false}]}}]}]})";
  // The content and both sets of types have to be in place before the scene is opened, since
  // opening it creates the components by type name.
  ASSERT_TRUE(engine::InstallContent(rt));
  engine::RegisterEngineUiTypes(engine::Types());
  RegisterLocalizationTypes(engine::Types());
  rt.app.screenHeight = 500;
  rt.app.regionCode = "US";
  Localizator::Init();
  // Has to follow Init, which would choose English from the tokens and the device. German is what
  // selects the font and size entries.
  Localizator::defaultLanguage = L::German;
  ASSERT_TRUE(rt.scenes.OpenNow("captions"));
  rt.Step(1.0 / 60);
  for (auto& [type, message] : logs) EXPECT_NE(type, engine::LogType::Error) << message;

  auto* title = GameObject::Find("Title")->GetComponent<engine::Text>();
  EXPECT_EQ(title->text, "BACK");
  EXPECT_EQ(title->font, "Latin");
  // 10 percent of 500 is 50, which replaces the entry's 31. The limit of 33 checked next shows
  // that the size entry was applied all the same.
  EXPECT_EQ(title->fontSize, 50) << "FontHeightController wakes after the size entry applied";
  EXPECT_EQ(title->resizeTextMaxSize, 33);
  auto* play = GameObject::Find("Play")->GetComponent<CustomLocalizeUI>();
  ASSERT_EQ(play->localizeContainers.size(), 1u);
  EXPECT_EQ(play->localizeContainers[0].allLanguage, std::vector<LanguageId>{L::English});
  EXPECT_EQ(GameObject::Find("Play")->GetComponent<engine::Text>()->text, "Go!");
}

// Works without the fixture, so it resets the static state itself at both ends. After the reset
// the language is Unknown, which is not in the list; with the check off, the list is ignored and
// Korean passes.
TEST(LocalizeContainerTest, LanguageCheck) {
  Localizator::ResetForTests();
  LocalizeContainer c;
  c.allLanguage = {L::German};
  c.isCheckLanguage = true;
  EXPECT_FALSE(c.IsLanguage());
  Localizator::defaultLanguage = L::German;
  EXPECT_TRUE(c.IsLanguage());
  c.isCheckLanguage = false;
  Localizator::defaultLanguage = L::Korean;
  EXPECT_TRUE(c.IsLanguage());
  Localizator::ResetForTests();
}

}  // namespace
