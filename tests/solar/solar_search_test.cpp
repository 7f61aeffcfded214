#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/input_field.h"
#include "solar/solar_system_find_system.h"
#include "solar_fixture.h"

namespace solar_selection_test {
namespace {

struct Search : SelectionFixture {
  SolarSystemFindSystem* search = nullptr;
  InputField* input = nullptr;
  RectTransform* list = nullptr;
  GameObject* panel = nullptr;
  int opened = 0, closed = 0;

  void SetUp() override {
    strings.Add("obj_earth_name", "Earth").Add("obj_moon_name", "Moon").Add("obj_mercury_name", "Mercury");
    input = UiRect("Input")->gameObject()->AddComponent<InputField>();
    panel = UiRect("Panel")->gameObject();
    panel->SetActive(false);
    list = UiRect("List");
    GameObject* go = Dormant("Search");
    search = go->AddComponent<SolarSystemFindSystem>();
    search->allFindElements = {
        {"earth", {"Earth", "Земля", "Trái Đất"}, c.earth, {}},
        {"moon", {"moon", "луна"}, c.moon, {}},
        {"mercury", {"Mercury", "Меркурий"}, c.mercury, {}},
    };
    search->rootBtnRect = list;
    search->btnPrefab = ObjectButtonTemplate();
    search->findInput = input;
    search->objectEvent = channel;
    search->view = panel;
    search->OpenEvent.Add(engine::Event<>::Fn([this] { ++opened; }));
    search->CloseEvent.Add(engine::Event<>::Fn([this] { ++closed; }));
    go->SetActive(true);
    Frame();
  }
};

TEST_F(Search, OneButtonPerEntryInListOrderAllShownWithTheObjectsNames) {
  EXPECT_EQ(ButtonIds(list, true), (std::vector<std::string>{"earth", "moon", "mercury"}));
  EXPECT_EQ(search->allFindElements[1].btn->nameObject->text, "Moon");
  EXPECT_TRUE(errors.empty());
}

TEST_F(Search, TypingShowsTheEntriesWithANameContainingTheTextInAnyCase) {
  struct Case {
    std::string text;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases = {
      {"EAR", {"earth"}},                       // capitals find a name in mixed case
      {"MOO", {"moon"}},                        // ... and one in lower case
      {"mer", {"mercury"}},                     // lower case finds capitals
      {"ЛУН", {"moon"}},                        // Cyrillic capitals, lower-case name
      {"земл", {"earth"}},                      // and the reverse
      {"ĐẤT", {"earth"}},                       // Vietnamese letters
      {"r", {"earth", "mercury"}},
      {"pluto", {}},
      {"", {"earth", "moon", "mercury"}},       // the empty text shows every entry
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("search \"" + k.text + "\"");
    input->SetText(k.text);  // each change searches
    EXPECT_EQ(ButtonIds(list, true), k.shown);
  }
  EXPECT_EQ(ButtonIds(list), (std::vector<std::string>{"earth", "moon", "mercury"}));  // hidden, never remade
}

TEST_F(Search, AnySelectionClosesAnOpenPanelOnce) {
  search->OpenFindPanel();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(opened, 1);
  search->allFindElements[2].btn->button->Press();
  EXPECT_EQ(sent, (std::vector<std::string>{"mercury"}));
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(closed, 1);
  channel->SendEvent(c.earth);  // already closed: no second close
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Reports(), (std::vector<std::string>{"choose_planet [name:=obj_mercury_name] [place=search]"}));
}

TEST_F(Search, ADestroyedPanelNoLongerListens) {
  Destroy(search->gameObject());
  Frame();
  input->SetText("moon");
  channel->SendEvent(c.earth);
  EXPECT_EQ(ButtonIds(list, true), (std::vector<std::string>{"earth", "moon", "mercury"}));
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace solar_selection_test
