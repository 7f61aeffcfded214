/*
 * Tests the replacement of bracketed keys by their translations, from finding the keys to the
 * finished text. FindBracketKeys reports positions, and Localize puts the looked-up strings in
 * their place. The last test feeds very long inputs, where a slow matcher would show.
 */
#include "localization/bracket_keys.h"
#include "localization_fixture.h"

namespace {

struct LocalizeTest : LocalizationTest {
  void SetUp() override {
    LocalizationTest::SetUp();
    Tokens({"EN", "RU"}, {"EN", "RU"});
    // The Cyrillic word is both a Russian translation and a key of its own, so the two uses can be
    // told apart.
    WriteResource("loc", BasicTable("<Line text=\"Mass\"><en>Mass of the body</en><ru>Масса</ru></Line>\n"
                                    "<Line text=\"kilogram unit\"><en>kg</en></Line>\n"
                                    "<Line text=\"Масса\"><en>Mass (Cyrillic key)</en></Line>\n"
                                    "<Line text=\"Ocean_2\"><en>Ocean</en></Line>\n"));
    Localizator::Init();
  }
};

// In "[[Mass]]" only the inner pair is a key, and the outer brackets stay. "[]" counts as an empty
// key and gets the not-found text.
TEST_F(LocalizeTest, ReplacesEveryBracketedKey) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"[Mass]: 5 [kilogram unit]!", "Mass of the body: 5 kg!"},   // growth, then shrinkage, shifts the rest
      {"[kilogram unit][Mass]", "kgMass of the body"},
      {"no brackets at all", "no brackets at all"},
      {"[Ocean-2] stays", "[Ocean-2] stays"},                          // a hyphen is not a key character
      {"[[Mass]]", "[Mass of the body]"},
      {"[Масса] ok", "Mass (Cyrillic key) ok"},                        // letters of any script
      {"[Ocean_2", "[Ocean_2"},
      {"[]", "String '' not found (dl: True)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Localizator::Localize(c.in), c.out) << c.in;
  Device(engine::SystemLanguage::Russian);
  EXPECT_EQ(Localizator::Localize("<b>[Mass]</b>"), "<b>Масса</b>");
}

TEST(BracketKeys, LettersOfTheTenLanguagesAreKeyCharacters) {
  for (const char* word : {"Größe", "niño", "été", "行星", "惑星ー", "Планета", "행성", "città", "Hành_tinh", "Sun 2"}) {
    std::string text = std::string("x[") + word + "]y";
    auto keys = FindBracketKeys(text);
    ASSERT_EQ(keys.size(), 1u) << word;
    // Positions are byte offsets without the brackets: "x[Sun 2]y" gives begin 2 and length 5.
    EXPECT_EQ(text.substr(keys[0].begin, keys[0].length), word);
  }
  EXPECT_TRUE(FindBracketKeys("[a.b] [a,b] [a\xff]").empty()) << "punctuation and broken UTF-8 end a key";
}

TEST_F(LocalizeTest, HostileInputReturnsUnchanged) {
  // Unclosed runs of word characters, spaces and digits: the shape that makes a backtracking matcher explode.
  std::string unclosed = "[";
  for (int i = 0; i < 100000; ++i) unclosed += "ab 12 ";
  EXPECT_EQ(Localizator::Localize(unclosed), unclosed);

  std::string manyOpenings(200000, '[');
  EXPECT_EQ(Localizator::Localize(manyOpenings), manyOpenings);

  std::string mixed;
  for (int i = 0; i < 50000; ++i) mixed += "[a 1";
  mixed += "[Mass]";
  // Only the final "[Mass]", six characters long, is closed and replaced.
  EXPECT_EQ(Localizator::Localize(mixed), mixed.substr(0, mixed.size() - 6) + "Mass of the body");
}

}  // namespace
