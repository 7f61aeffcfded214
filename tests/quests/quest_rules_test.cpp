#include <gtest/gtest.h>

#include "quests/arrange_objectby_mass_rules.h"
#include "quests/find_all_giant_planets_rules.h"
#include "quests/find_dwarf_planet_rules.h"
#include "quests/find_object_with_atmosphere_rules.h"
#include "quests/find_planet_with_only_one_moonr_rules.h"
#include "quests/find_planets_without_any_moon_rules.h"
#include "quests/find_terrestrial_planets_rules.h"
#include "tests/quests/quest_fixture.h"

namespace quests_test {

struct OrderCase {
  std::vector<int> values;  // in placing order; -2 means the element lacks the parameter
  bool passes;
};

class OrderingRules : public QuestFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OrderingRules, PassWhenValuesNeverDecrease) {
  std::vector<std::shared_ptr<MissionElement>> elements;
  for (int v : GetParam().values)
    elements.push_back(v == -2 ? Element("x", {{TypeParameter::Diameter, 1}}) : Element("x", {{TypeParameter::Mass, v}}));
  ArrangeObjectbyMassRules rules;
  rules.targetType = TypeParameter::Mass;
  EXPECT_EQ(rules.TryGetResult(Picks(elements)), GetParam().passes);
}

INSTANTIATE_TEST_SUITE_P(Table, OrderingRules, ::testing::Values(
    OrderCase{{3, 5, 5, 9}, true}, OrderCase{{3, 5, 4, 9}, false}, OrderCase{{9, 3}, false},
    OrderCase{{}, true}, OrderCase{{0}, true},
    // a missing parameter reads -1: it passes first, fails after anything positive
    OrderCase{{-2, 4}, true}, OrderCase{{4, -2}, false}));

TEST_F(QuestFixture, OrderingReadsEveryElementEvenAfterAFailure) {
  ArrangeObjectbyMassRules rules;
  rules.targetType = TypeParameter::Mass;
  auto picks = Picks({Element("a", {{TypeParameter::Mass, 5}}), Element("b", {{TypeParameter::Mass, 1}}),
                      Element("c", {})});
  EXPECT_FALSE(rules.TryGetResult(picks));
  EXPECT_EQ(errors, (std::vector<std::string>{"Parameter Mass not found"}));
  EXPECT_TRUE(rules.TryGetResult(Picks({Element("a", {{TypeParameter::Mass, 0}})}))) << "prevValue is reset";
}

TEST_F(QuestFixture, FindingNeedsExactlyTheCorrectSet) {
  FindAllGiantPlanetsRules rules;
  auto giant = [](const char* n) { return Element(n, {{TypeParameter::GiantPlanet, 1}}); };
  auto jupiter = giant("jupiter"), saturn = giant("saturn"), uranus = giant("uranus"), neptune = giant("neptune");
  auto earth = Element("earth", {{TypeParameter::GiantPlanet, 0}});
  rules.allElements = {jupiter, saturn, uranus, neptune};
  EXPECT_FALSE(rules.TryGetResult(Picks({jupiter, saturn, uranus})));
  EXPECT_FALSE(rules.TryGetResult(Picks({jupiter, saturn, uranus, earth})));
  EXPECT_TRUE(rules.TryGetResult(Picks({neptune, jupiter, uranus, saturn})));
  EXPECT_TRUE(errors.empty());
  EXPECT_FALSE(rules.TryGetResult(Picks({jupiter, saturn, uranus, Element("pluto", {})})));
  EXPECT_EQ(errors, (std::vector<std::string>{"Parameter GiantPlanet not found"}));
}

TEST(FindingRuleDefaults, EachRuleLooksForItsFlag) {
  struct Case { std::shared_ptr<FindingQuestRules> rule; TypeParameter flag; };
  std::vector<Case> cases = {
      {std::make_shared<FindAllGiantPlanetsRules>(), TypeParameter::GiantPlanet},
      {std::make_shared<FindDwarfPlanetRules>(), TypeParameter::DwarfPlanet},
      {std::make_shared<FindObjectWithAtmosphereRules>(), TypeParameter::ThereIsAnAtmosphere},
      {std::make_shared<FindPlanetWithOnlyOneMoonrRules>(), TypeParameter::OnlyOneMoon},
      {std::make_shared<FindPlanetsWithoutAnyMoonRules>(), TypeParameter::WithoutAnyMoon},
      {std::make_shared<FindTerrestrialPlanetsRules>(), TypeParameter::TerrestrialPlanet}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.rule->targetType, static_cast<int32_t>(c.flag)) << TypeParameterName(c.flag);
    EXPECT_EQ(c.rule->defaultValue, 1);
  }
}

}  // namespace quests_test
