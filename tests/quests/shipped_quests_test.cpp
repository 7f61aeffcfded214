#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/content/resources.h"
#include "quests/finding_quest_rules.h"
#include "quests/ordering_quest_rules.h"
#include "quests/quest_game_data.h"
#include "tests/quests/quest_fixture.h"

namespace quests_test {
namespace {

using Row = std::map<std::string, std::string>;

// The catalogue's facts table by body id (no quoted field holds a comma before the last column).
std::map<std::string, Row> Facts() {
  std::ifstream in(std::string(ORRERY_SOURCE_DIR) + "/tools/catalogue_data/solar_system.csv");
  std::string line;
  std::getline(in, line);
  auto split = [](const std::string& l) {
    std::vector<std::string> out;
    std::stringstream ss(l);
    for (std::string f; std::getline(ss, f, ',');) out.push_back(f);
    return out;
  };
  std::vector<std::string> columns = split(line);
  std::map<std::string, Row> rows;
  while (std::getline(in, line)) {
    auto fields = split(line);
    Row row;
    for (size_t i = 0; i < columns.size() && i < fields.size(); ++i) row[columns[i]] = fields[i];
    rows[row["id"]] = row;
  }
  return rows;
}

// What the quests' units make of a body's row (docs/quests.md), or nothing for an empty cell.
std::optional<long> Expected(const std::map<std::string, Row>& facts, const Row& row, TypeParameter p) {
  auto number = [&](const char* column, double scale) -> std::optional<long> {
    const std::string& cell = row.at(column);
    if (cell.empty()) return std::nullopt;
    return std::lround(std::stod(cell) / scale);
  };
  auto flag = [&](const char* column) -> std::optional<long> { return row.at(column) == "true" ? 1 : 0; };
  const bool orbitsTheSun = row.at("parent") == "sun";
  switch (p) {
    case TypeParameter::Mass: return number("mass_kg", 1e18);
    case TypeParameter::Diameter: return number("mean_diameter_km", 1);
    case TypeParameter::DistanceOfSun:
      return orbitsTheSun ? number("mean_distance_from_parent_km", 1000)
                          : Expected(facts, facts.at(row.at("parent")), TypeParameter::DistanceOfSun);
    case TypeParameter::GiantPlanet: return flag("is_giant_planet");
    case TypeParameter::DwarfPlanet: return flag("is_dwarf_planet");
    case TypeParameter::TerrestrialPlanet: return flag("is_terrestrial_planet");
    case TypeParameter::ThereIsAnAtmosphere: return flag("has_atmosphere");
    case TypeParameter::OnlyOneMoon: return orbitsTheSun && row.at("number_of_moons") == "1";
    case TypeParameter::WithoutAnyMoon: return orbitsTheSun && row.at("number_of_moons") == "0";
  }
  return std::nullopt;
}

struct ShippedQuests : QuestFixture {
  ShippedQuests() { rt.app.dataPath = std::string(ORRERY_SOURCE_DIR) + "/assets"; }
};

// Every shipped quest: its bodies carry the catalogue's values, and its answer can be reached (an ordering
// quest is solved by the bodies sorted by value; a finding quest by exactly the bodies with the flag).
TEST_F(ShippedQuests, EveryAnswerIsReachableAndAgreesWithTheCatalogue) {
  const auto facts = Facts();
  ASSERT_GT(facts.size(), 10u);
  const auto names = Resources::List("Quests/Games");
  ASSERT_GE(names.size(), 45u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    auto game = Resources::Load<QuestGameData>("Quests/Games/" + name);
    ASSERT_TRUE(game && game->GetQuestRules() && game->GetQuestData());
    std::vector<std::shared_ptr<MissionElement>> bodies = game->GetMissionElements();
    ASSERT_GE(bodies.size(), 2u);
    for (const auto& body : bodies) {
      std::string id = body->GetNameKey().substr(4, body->GetNameKey().size() - 9);  // obj_<id>_name
      ASSERT_TRUE(facts.count(id)) << id;
      for (const Parameter& p : body->allParameters)
        EXPECT_EQ(std::optional<long>(p.value), Expected(facts, facts.at(id), p.typeParameter))
            << id << " " << TypeParameterName(p.typeParameter);
    }
    auto* finding = dynamic_cast<FindingQuestRules*>(game->GetQuestRules().get());
    if (finding) {
      std::vector<std::shared_ptr<MissionElement>> flagged;
      for (const auto& b : bodies)
        if (b->GetParamValue(static_cast<TypeParameter>(finding->targetType)) == 1) flagged.push_back(b);
      ASSERT_FALSE(flagged.empty()) << "no body has the flag";
      EXPECT_EQ(finding->allElements.size(), flagged.size());
      EXPECT_TRUE(finding->TryGetResult(Picks(flagged)));
    } else {
      auto* ordering = dynamic_cast<OrderingQuestRules*>(game->GetQuestRules().get());
      ASSERT_TRUE(ordering);
      std::stable_sort(bodies.begin(), bodies.end(), [&](const auto& a, const auto& b) {
        return a->GetParamValue(ordering->targetType) < b->GetParamValue(ordering->targetType);
      });
      EXPECT_TRUE(ordering->TryGetResult(Picks(bodies)));
    }
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace quests_test
