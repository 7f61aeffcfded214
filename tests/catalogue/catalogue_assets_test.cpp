// The shipped catalogue: the Solar System's tree, its records and how a panel shows one of them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogue/catalogue_types.h"
#include "catalogue/record_lookup.h"
#include "catalogue/solar_system_info_table.h"
#include "catalogue/space_object_levels.h"
#include "engine/content/resources.h"
#include "engine/content/type_registry.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_engine_types.h"
#include "localization/localizator.h"
#include "services/kiv_build_params_inside.h"
#include "services/kiv_project_info_inside.h"

namespace {

// Each moon and the body it belongs under.
const std::map<std::string, std::string> kMoons = {
    {"moon", "earth"},      {"phobos", "mars"},       {"deimos", "mars"},       {"io", "jupiter"},
    {"europa", "jupiter"},  {"ganymede", "jupiter"},  {"callisto", "jupiter"},  {"mimas", "saturn"},
    {"enceladus", "saturn"}, {"tethys", "saturn"},    {"dione", "saturn"},      {"rhea", "saturn"},
    {"titan", "saturn"},    {"iapetus", "saturn"},    {"miranda", "uranus"},    {"ariel", "uranus"},
    {"umbriel", "uranus"},  {"titania", "uranus"},    {"oberon", "uranus"},     {"triton", "neptune"},
    {"charon", "pluto"}};
const std::vector<std::string> kPlanets = {"mercury", "venus", "earth", "mars", "jupiter",
                                           "saturn",  "uranus", "neptune", "pluto"};

class CatalogueAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.app.dataPath = std::string(ORRERY_SOURCE_DIR) + "/assets";
    rt.log.set_echo(false);
    rt.log.messageReceived.Add([this](const std::string& m, const std::string&, engine::LogType t) {
      if (t == engine::LogType::Error || t == engine::LogType::Exception) errors.push_back(m);
    });
    engine::RegisterEngineUiTypes(engine::Types());
    RegisterCatalogueTypes(engine::Types());
    system = engine::Resources::Load<StarsSystemSpaceObject>("catalogue/objects/solar_system");
  }

  // Every object below `o`, depth first, keyed by id; fails on an id seen twice.
  void Collect(const std::shared_ptr<AbstractSpaceObject>& o, std::map<std::string, std::shared_ptr<AbstractSpaceObject>>& out) {
    for (auto& child : o->GetChildrens()) {
      EXPECT_TRUE(out.emplace(child->GetId(), child).second) << child->GetId() << " appears twice";
      EXPECT_EQ(child->GetRootSpaceObject(), o) << child->GetId() << " does not name its parent";
      Collect(child, out);
    }
  }

  engine::Runtime rt;
  std::vector<std::string> errors;
  std::shared_ptr<StarsSystemSpaceObject> system;
};

TEST_F(CatalogueAssets, TheSolarSystemTreeHoldsEveryBodyUnderTheRightParent) {
  ASSERT_TRUE(system);
  EXPECT_EQ(system->GetRootSpaceObject(), nullptr);
  std::map<std::string, std::shared_ptr<AbstractSpaceObject>> bodies;
  Collect(system, bodies);
  EXPECT_EQ(bodies.size(), 31u);

  ASSERT_EQ(system->GetChildrenCount(), 1);
  auto sun = std::dynamic_pointer_cast<StarSpaceObject>(system->GetChildrens()[0]);
  ASSERT_TRUE(sun);
  std::vector<std::string> planets;
  for (auto& p : sun->GetChildrens()) planets.push_back(p->GetId());
  EXPECT_EQ(planets, kPlanets);  // in order from the Sun
  for (auto& [moon, planet] : kMoons) {
    ASSERT_TRUE(bodies.count(moon)) << moon;
    EXPECT_TRUE(std::dynamic_pointer_cast<SatelliteSpaceObject>(bodies[moon])) << moon;
    auto parent = bodies[moon]->GetRootSpaceObject();
    ASSERT_TRUE(parent) << moon;
    EXPECT_EQ(parent->GetId(), planet) << moon;
    EXPECT_TRUE(std::dynamic_pointer_cast<PlanetSpaceObject>(parent)) << moon;
  }
  for (auto& [id, o] : bodies) {
    ASSERT_TRUE(o->GetIcon()) << id;
    EXPECT_EQ(o->GetIcon()->width(), 64) << id;
    EXPECT_EQ(o->GetName(), "obj_" + id + "_name");
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CatalogueAssets, EveryObjectHasOneRecordAndEveryRecordNamesAnObject) {
  auto table = engine::Resources::Load<SolarSystemInfoTable>("catalogue/solar_system_info");
  ASSERT_TRUE(table);
  std::map<std::string, std::shared_ptr<AbstractSpaceObject>> objects{{system->GetId(), system}};
  Collect(system, objects);

  const auto& records = table->allSpaceObjectInfoContainers;
  std::set<std::string> recorded;
  for (const auto& r : records) {
    ASSERT_TRUE(r.GetSpaceObject());
    EXPECT_TRUE(objects.count(r.GetId())) << "record of unknown object " << r.GetId();
    EXPECT_TRUE(recorded.insert(r.GetId()).second) << "second record of " << r.GetId();
    EXPECT_EQ(r.GetSpaceObject(), objects[r.GetId()]) << "the record's object is the tree's own asset";
    EXPECT_FALSE(r.GetParameters().empty()) << r.GetId();
    for (auto& p : r.GetParameters()) EXPECT_TRUE(p) << r.GetId();
  }
  EXPECT_EQ(recorded.size(), objects.size());
  for (auto& [id, o] : objects) EXPECT_TRUE(FindRecord(records, o.get())) << id;
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CatalogueAssets, ThePanelTextOfABodyReadsInTheShippedLanguages) {
  KivProjectInfoInside::ResetForTests();
  KivBuildParamsInside::ResetForTests();
  KivProjectInfoInside::availableLanguages = {"EN", "RU"};
  KivProjectInfoInside::_loaded = true;
  KivBuildParamsInside::language = {"EN", "RU"};
  KivBuildParamsInside::_loaded = true;
  Localizator::ResetForTests();
  Localizator::Init();

  auto table = engine::Resources::Load<SolarSystemInfoTable>("catalogue/solar_system_info");
  ASSERT_TRUE(table);
  auto panelText = [&](const std::string& id) {
    std::string text;
    if (auto* r = FindRecordById(table->allSpaceObjectInfoContainers, id))
      for (auto& p : r->GetParameters()) text += p->GetFormattedString();
    return text;
  };
  EXPECT_EQ(panelText("earth"),
            "<b>Mass</b> : 5.97 × 10²⁴ kg;\n"
            "<b>Diameter</b> : 12\u00A0742 km;\n"
            "<b>Orbit</b>:\n"
            "<b>Average distance from the Sun</b> : 149\u00A0598\u00A0261 km;\n"
            "<b>Orbital period</b> : 365.26 days;\n"
            "<b>Rotation period</b> : 23.93 hours;\n"
            "<b>Average temperature</b> : 15 °C;\n"
            "<b>Surface temperature</b>: from −89.2 °C to 56.7 °C\n"
            "<b>Number of moons</b> : 1;\n"
            "<b>Atmosphere</b> : yes;\n"
            "A rocky planet with a solid surface.");
  rt.app.systemLanguage = engine::SystemLanguage::Russian;
  EXPECT_EQ(panelText("phobos"),
            "<b>Масса</b> : 1.06 × 10¹⁶ кг;\n"
            "<b>Диаметр</b> : 22.2 км;\n"
            "<b>Орбита</b>:\n"
            "<b>Среднее расстояние от планеты</b> : 9376 км;\n"
            "<b>Период обращения</b> : 7.65 ч;\n"
            "<b>Период вращения</b> : 7.65 ч;\n"
            "<b>Атмосфера</b> : нет;\n");
  auto venus = engine::Resources::Load<AbstractSpaceObject>("catalogue/objects/venus");
  ASSERT_TRUE(venus);
  EXPECT_NE(Localizator::GetString(venus->GetMoreInfo()).find("Венера"), std::string::npos);
  EXPECT_NE(panelText("venus").find("<b>Температура поверхности</b>: от 464 °C до 465 °C\n"), std::string::npos)
      << "the range holds the mean";
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_TRUE(engine::Resources::LoadText("catalogue/credits"));
  EXPECT_TRUE(Localizator::HasString("catalogue_credits_title", LanguageId::Vietnamese));

  Localizator::ResetForTests();
  KivProjectInfoInside::ResetForTests();
  KivBuildParamsInside::ResetForTests();
}

}  // namespace
