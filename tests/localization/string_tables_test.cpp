/*
 * Tests how string tables are read, merged and searched, and how damaged ones are refused. A basic
 * table declares the language tags and the first strings, and extension tables add to it using
 * those tags. The import tests look straight into the stored strings, while the look-up tests go
 * through GetString with its fallbacks. Errors are checked through the log, because Init itself
 * returns normally and leaves an empty table.
 */
#include "localization_fixture.h"

using engine::LogType;
using engine::SystemLanguage;
using L = LanguageId;

namespace {

struct StringTablesTest : LocalizationTest {
  void SetUp() override {
    LocalizationTest::SetUp();
    Tokens({"EN", "DE", "RU"}, {"EN", "DE", "RU"});
  }
  std::string Text(const std::string& key, LanguageId l) {
    auto it = Localizator::strings.find(key);
    if (it == Localizator::strings.end() || !it->second.Has(l)) return "<none>";
    return *it->second.Find(l);
  }
};

// The file repeats its parts at several levels, and at each the last one counts: body, Languages,
// Text, line, and element within a line. Lines with the same key are still merged by language, so
// "twice" takes "last" in English but keeps "zuerst" in German. The fr tag was never declared, so
// its element is dropped.
TEST_F(StringTablesTest, ImportRules) {
  WriteResource("loc",
                "<body><Languages><English tag=\"en\" /></Languages><Text><Line text=\"lost\"><en>x</en></Line></Text></body>\n"
                "<body>\n<Languages><English tag=\"xx\" /></Languages>\n<Languages>\n"
                "<English tag=\"en\" /><German tag=\"old\" /><Russian tag=\"ru\" /><German tag=\"de\" />\n</Languages>\n"
                "<Text><Line text=\"lost_too\"><en>x</en></Line></Text>\n<Text>\n"
                "<Line text=\"twice\"><en>first</en><de>zuerst</de></Line>\n"
                "<Line text=\"twice\"><en>last</en></Line>\n"
                "<Line text=\"empty_de\"><en>Empty</en><de></de></Line>\n"
                "<Line text=\"verbatim\"><en>  a &amp; b  </en><en>kept</en><fr>ignored</fr><ru><![CDATA[<3]]></ru></Line>\n"
                "<Line text=\"old_tag\"><old>alt</old><de>neu</de><xx>from the first Languages</xx></Line>\n"
                "</Text>\n</body>\n");
  // The English text here must lose to the basic table, while the Russian one fills a gap and
  // "user_only" adds a new key.
  WriteResource("user_loc", ExtensionTable("<Line text=\"twice\"><en>from user_loc</en><ru>из user_loc</ru></Line>"
                                           "<Line text=\"user_only\"><de>Benutzer</de></Line>"));
  Localizator::Init();

  EXPECT_FALSE(Localizator::HasString("lost")) << "only the last body counts";
  EXPECT_FALSE(Localizator::HasString("lost_too")) << "only the last Text counts";
  EXPECT_EQ(Text("twice", L::English), "last") << "the line nearest the end wins";
  EXPECT_EQ(Text("twice", L::German), "zuerst") << "languages the later line lacks come from earlier ones";
  EXPECT_EQ(Text("twice", L::Russian), "из user_loc") << "extensions fill what the basic table lacks";
  EXPECT_EQ(Text("empty_de", L::German), "empty_de") << "an empty translation stores the key";
  EXPECT_EQ(Text("verbatim", L::English), "kept") << "the last element of a tag in one line counts";
  EXPECT_EQ(Text("verbatim", L::Russian), "<3");
  EXPECT_EQ(Text("old_tag", L::German), "neu") << "the last element of a language counts";
  EXPECT_FALSE(Localizator::HasString("old_tag", L::English)) << "tags of earlier declarations are ignored";
  EXPECT_EQ(Text("user_only", L::German), "Benutzer");
  EXPECT_EQ(Localizator::languageTags.at(""), L::English);
  for (const std::string& m : Messages())
    EXPECT_EQ(m.find("tos_loc"), std::string::npos) << "an absent extension table is skipped silently: " << m;
}

// Entities are not decoded and outer spaces are not trimmed, so the five characters of "&amp;"
// come back as written.
TEST_F(StringTablesTest, CharacterDataIsVerbatim) {
  WriteResource("loc", BasicTable("<Line text=\"v\"><en>  a &amp; b  </en></Line>\n"));
  Localizator::Init();
  EXPECT_EQ(Text("v", L::English), "  a &amp; b  ");
}

// The table is never initialised by hand; the first look-up does it. A language without a text
// falls back to English: German for "only_en", and Chinese for "three". Polish is not supported
// and is treated as English from the start.
TEST_F(StringTablesTest, LookUpFallsBackThenReportsNotFound) {
  WriteResource("loc", BasicTable("<Line text=\"only_en\"><en>English only</en></Line>\n"
                                  "<Line text=\"three\"><en>Three</en><de>Drei</de><ru>Три</ru></Line>\n"));
  struct Case {
    SystemLanguage device;
    const char* key;
    const char* text;
  } cases[] = {
      {SystemLanguage::German, "only_en", "English only"},
      {SystemLanguage::German, "three", "Drei"},
      {SystemLanguage::Russian, "three", "Три"},
      {SystemLanguage::Polish, "three", "Three"},
      {SystemLanguage::ChineseSimplified, "three", "Three"},
  };
  for (const Case& c : cases) {
    Device(c.device);
    EXPECT_EQ(Localizator::GetString(c.key), c.text) << c.key << " on " << engine::SystemLanguageName(c.device);
  }
  Device(SystemLanguage::ChineseTraditional);
  Localizator::GetString("three");
  EXPECT_EQ(Localizator::defaultLanguage, L::Chinese) << "each look-up makes the device's language current";

  // The first call makes Russian current. The second asks for Korean, which no line has, and gets
  // that Russian text rather than the English one.
  Device(SystemLanguage::Russian);
  Localizator::GetString("three");
  EXPECT_EQ(Localizator::GetString("three", L::Korean), "Три") << "then the current language";

  logs.clear();
  EXPECT_EQ(Localizator::GetString("missing"), "String 'missing' not found (dl: True)");
  EXPECT_TRUE(Logged(LogType::Error, "Localizator: String 'missing' not found (dl: True)"));
}

TEST_F(StringTablesTest, LookUpBeforeInitInitialises) {
  WriteResource("loc", BasicTable("<Line text=\"k\"><en>Hello</en></Line>\n"));
  int raised = 0;
  // The address of the counter is the handle by which the handler is removed again. The first
  // raise comes from the look-up, the second from the explicit Init.
  Localizator::onInitedEvent.Add([&] { ++raised; }, &raised);
  EXPECT_EQ(Localizator::GetString("k"), "Hello");
  EXPECT_TRUE(Localizator::isInited);
  Localizator::Init();
  EXPECT_EQ(raised, 2) << "every Init raises the event";
  // The handler refers to a local variable, so it has to go before the test ends.
  Localizator::onInitedEvent.Remove(&raised);
  // Empties the strings that Init had loaded.
  Localizator::InitStringsHard();
  EXPECT_FALSE(Localizator::HasString("k"));
}

// A null text stands for a sound table, so a row names only the one that is broken.
struct BrokenTable {
  const char* what;
  const char* loc;
  const char* userLoc;
};

// A fault in either table discards the whole import. In the last row the basic table is sound, yet
// its "k" is gone as well.
TEST_F(StringTablesTest, MalformedTablesLeaveAnEmptyTable) {
  const std::string good = "<Line text=\"k\"><en>Hello</en></Line>";
  const BrokenTable cases[] = {
      {"closing tag with nothing open", "</body><body><Languages><English tag=\"en\" /></Languages><Text>"
                                        "<Line text=\"k\"><en>Hello</en></Line></Text></body>", nullptr},
      {"no Languages", "<body><Text><Line text=\"k\"><en>Hello</en></Line></Text></body>", nullptr},
      {"no Text", "<body><Languages><English tag=\"en\" /></Languages></body>", nullptr},
      {"language without tag", "<body><Languages><English lang=\"en\" /></Languages><Text /></body>", nullptr},
      {"unknown language", "<body><Languages><Elvish tag=\"el\" /></Languages><Text /></body>", nullptr},
      {"attribute on Languages", "<body><Languages v=\"1\"><English tag=\"en\" /></Languages><Text /></body>", nullptr},
      {"empty tag declared", "<body><Languages><English tag=\"\" /></Languages><Text /></body>", nullptr},
      {"line without key", "<body><Languages><English tag=\"en\" /></Languages><Text><Line><en>Hi</en></Line></Text></body>",
       nullptr},
      {"broken extension table", nullptr, "</body>"},
  };
  for (const BrokenTable& c : cases) {
    Localizator::ResetForTests();
    logs.clear();
    // Both files are written for each row, so a broken table does not linger into the next one.
    WriteResource("loc", c.loc ? c.loc : BasicTable(good));
    WriteResource("user_loc", c.userLoc ? c.userLoc : ExtensionTable(""));
    Localizator::Init();
    EXPECT_TRUE(Localizator::strings.empty()) << c.what;
    auto m = Messages("Localizator: Can't load loc file! (");
    // Exactly one failure is expected, however many strings the table held.
    ASSERT_EQ(m.size(), 1u) << c.what;
    EXPECT_EQ(m[0].back(), ')') << m[0];
    EXPECT_EQ(Localizator::GetString("k"), "String 'k' not found (dl: True)") << c.what;
  }
}

// A cut or damaged table is refused as a whole with one error naming its file and the line where it breaks,
// in place of a table that silently lacks the strings after the damage.
TEST_F(StringTablesTest, TablesThatAreNotWellFormedAreReportedWithFileAndLine) {
  const std::string basic = BasicTable(
      "<Line text=\"a\"><en>A</en><de>A-de</de></Line>\n"   // line 7
      "<Line text=\"b\"><en>Bee</en></Line>\n");             // line 8
  auto cut = [&](const std::string& marker, size_t extra) { return basic.substr(0, basic.find(marker) + extra); };
  struct Damage {
    const char* what;
    const char* table;  // the damaged one
    std::string text;
    std::string error;  // after the file's name
  };
  const Damage cases[] = {
      {"cut inside a tag", "loc", cut("<Line text=\"b", 9), "line 8: the tag is cut off at the end of the text"},
      {"cut inside character data", "loc", cut("Bee", 2), "line 8: <en> is never closed"},
      {"cut between elements", "loc", cut("<Line text=\"b", 0), "line 6: <Text> is never closed"},
      {"cut in the first line", "loc", basic.substr(0, basic.size() / 10), "line 1: the processing instruction is not closed"},
      {"last character cut", "loc", basic.substr(0, basic.find_last_not_of('\n')), "line 10: the tag is cut off at the end of the text"},
      {"text after the root", "loc", basic + "</Line>junk", "line 11: </Line> closes no open element"},
      {"a closing tag misspelt", "loc", std::string(basic).replace(basic.find("</Line>"), 7, "</Lime>"),
       "line 7: </Lime> closes <Line> of line 7"},
      {"cut extension table", "user_loc", "<body><Text><Line text=\"u\"><en>U</en>", "line 1: <Line> is never closed"},
  };
  for (const Damage& c : cases) {
    Localizator::ResetForTests();
    logs.clear();
    // Only the named table gets the damaged text; the other is written sound, so the file in the
    // error message must be the right one.
    WriteResource("loc", c.table == std::string("loc") ? c.text : basic);
    WriteResource("user_loc", c.table == std::string("user_loc") ? c.text : ExtensionTable(""));
    Localizator::Init();
    const std::string file = (data / "resources" / (std::string(c.table) + ".xml")).string();
    // Comparing the full list also rules out a second error for the same damage.
    EXPECT_EQ(Messages("Localizator: Can't load loc file! ("),
              std::vector<std::string>{"Localizator: Can't load loc file! (" + file + ": " + c.error + ")"})
        << c.what;
    EXPECT_TRUE(Localizator::strings.empty()) << c.what << ": no string of a damaged table is trusted";
  }
}

TEST_F(StringTablesTest, MissingTablesAndBodies) {
  Localizator::Init();
  EXPECT_EQ(Messages("Localizator: Can't load loc file! (").size(), 1u) << "no basic table at all";

  // This sound table has to be loaded first, because it declares the tags that the extension table
  // needs after the basic one has lost its body.
  WriteResource("loc", BasicTable(""));
  Localizator::Init();
  // Drops the failure of the first Init, which would otherwise be counted in the check for no
  // failure below.
  logs.clear();
  WriteResource("loc", "<html><Text /></html>");
  WriteResource("user_loc", "<nobody />");
  WriteResource("tos_loc", ExtensionTable("<Line text=\"tos\"><en>Terms</en></Line>"));
  Localizator::Init();
  EXPECT_TRUE(Logged(LogType::Error, "Localizator: <body> tag in loc file could not found!"));
  EXPECT_TRUE(Logged(LogType::Error, "Localizator: <body> tag in user_loc file could not found!"));
  EXPECT_TRUE(Messages("Localizator: Can't load loc file!").empty()) << "a missing body is not a failure";
  EXPECT_TRUE(Localizator::HasString("tos", L::English)) << "tags stay as last declared";
}

}  // namespace
