#include <gtest/gtest.h>

#include <map>

#include "content_fixture.h"
#include "engine/content/content_install.h"
#include "engine/core/scene_manager.h"

namespace content_test {
namespace {

// A scene whose ship carries a Mover with a good field and the fields under test.
std::string ShipWith(const std::string& fields, const std::string& other = R"({"id": 3, "name": "Other"})") {
  return R"({"objects": [
  {"id": 1, "name": "Ship", "components": [{"id": 2, "type": "Mover", "fields": {"label": "ok")" +
         (fields.empty() ? "" : ", " + fields) + R"(}}]},
  )" + other + R"(
]})";
}

struct Case {
  const char* what;
  std::string scene;
  std::string expected;  // part of one logged error
  std::map<std::string, std::string> files = {};
  bool shipSurvives = true;
};

const std::string kAt = "scenes/t.scene.json: object 'Ship' (id 1), component Mover, field ";

const Case kCases[] = {
    {"wrong type", ShipWith(R"("speed": "fast")"), kAt + "'speed': expected a number, found the string \"fast\""},
    {"fraction for an integer", ShipWith(R"("laps": 2.5)"), kAt + "'laps': expected a whole number"},
    {"number for a flag", ShipWith(R"("loop": 1)"), kAt + "'loop': expected true or false"},
    {"unknown enum name", ShipWith(R"("mode": "Fast")"), kAt + "'mode': 'Fast' is not a Mode (one of: Idle, Orbit, Follow)"},
    {"unregistered enum number", ShipWith(R"("mode": 7)"), kAt + "'mode': 7 is not a Mode value (one of: Idle, Orbit, Follow)"},
    {"short vector", ShipWith(R"("offset": [1, 2])"), kAt + "'offset': expected 3 numbers, found 2"},
    {"bad colour", ShipWith(R"("tint": "#12345")"), kAt + "'tint': expected a colour"},
    {"bad list element", ShipWith(R"("waypoints": [{"label": "a"}, {"label": 5}])"),
     kAt + "'waypoints[1].label': expected a string"},
    {"object for a list", ShipWith(R"("waypoints": {"label": "a"})"), kAt + "'waypoints': expected an array, found an object"},
    {"unknown field", ShipWith(R"("sped": 3)"), kAt + "'sped': unknown field of Mover"},
    {"dangling id", ShipWith(R"("target": 99)"), kAt + "'target': no object or component has id 99 in this file"},
    {"id without the component", ShipWith(R"("partner": 3)"), kAt + "'partner': id 3 names 'Other', which has no Mover"},
    {"missing asset", ShipWith(R"("data": "Planets/Nope")"), kAt + "'data': asset 'Planets/Nope' not found"},
    {"asset of another type", ShipWith(R"("data": "Bodies/Sun")"), kAt + "'data': asset 'Bodies/Sun' is a StarData, not a PlanetData",
     {{"resources/Bodies/Sun.asset.json", R"({"type": "StarData", "fields": {}})"}}},
    {"path leaving the folder", ShipWith(R"("data": "../build")"), "path '../build' is outside the resources folder"},
    {"missing template", ShipWith(R"("spawn": "UI/Missing")"), kAt + "'spawn': template 'UI/Missing' not found"},
    {"bad field inside an asset", ShipWith(R"("data": "Planets/Bad")"),
     "resources/Planets/Bad.asset.json: asset PlanetData, field 'radius': expected a number",
     {{"resources/Planets/Bad.asset.json", R"({"type": "PlanetData", "fields": {"radius": "big"}})"}}},
    {"malformed asset", ShipWith(R"("data": "Planets/Broken")"), "resources/Planets/Broken.asset.json: malformed JSON at line 2",
     {{"resources/Planets/Broken.asset.json", "{\"type\": \"PlanetData\",\n \"fields\": {\"radius\": }}"}}},
    {"unknown asset type", ShipWith(R"("data": "Planets/Alien")"), "resources/Planets/Alien.asset.json: unknown asset type 'Alien'",
     {{"resources/Planets/Alien.asset.json", R"({"type": "Alien"})"}}},
    {"unknown component type",
     R"({"objects": [{"id": 1, "name": "Ship", "components": [{"type": "Warp"}, {"type": "Mover", "fields": {"label": "ok"}}]}]})",
     "scenes/t.scene.json: object 'Ship' (id 1), component Warp: unknown component type 'Warp'"},
    {"component without a type", R"({"objects": [{"id": 1, "name": "Ship", "components": [{"fields": {}}, {"type": "Mover", "fields": {"label": "ok"}}]}]})",
     "object 'Ship' (id 1), components[0]: expected {\"type\""},
    {"entry that is no object", R"({"objects": [5, {"id": 1, "name": "Ship", "components": [{"type": "Mover", "fields": {"label": "ok"}}]}]})",
     "scenes/t.scene.json: objects[0]: expected an object, found the number 5"},
    {"id used twice",
     R"({"objects": [{"id": 1, "name": "Ship", "components": [{"type": "Mover", "fields": {"label": "ok", "target": 1}}]}, {"id": 1, "name": "Twin"}]})",
     "object 'Twin' (id 1): id 1 is used twice"},
    {"missing template instance", ShipWith("", R"({"id": 3, "template": "UI/Gone"})"),
     "scenes/t.scene.json: object '?' (id 3): template 'UI/Gone' not found"},
    {"override of an unknown id",
     ShipWith("", R"({"id": 3, "template": "UI/Button", "overrides": {"42": {"active": false}}})"),
     "object 'Button' (id 3), override '42': template 'UI/Button' has no object or component with id 42",
     {{"resources/UI/Button.prefab.json", R"({"id": 1, "name": "Button"})"}}},
    {"malformed scene", "{\"objects\": [\n  {\"id\": 1,, }]}", "scenes/t.scene.json: malformed JSON at line 2", {}, false},
};

struct ContentErrorsTest : ContentTest, ::testing::WithParamInterface<size_t> {};

TEST_P(ContentErrorsTest, ErrorNamesFileObjectAndFieldAndTheLoadGoesOn) {
  const Case& c = kCases[GetParam()];
  SCOPED_TRACE(c.what);
  TempData data;
  data.Write("build.json", R"({"scenes": ["t"]})");
  data.Write("scenes/t.scene.json", c.scene);
  for (auto& [path, text] : c.files) data.Write(path, text);
  rt.app.dataPath = data.path();
  ASSERT_TRUE(InstallContent(rt));

  rt.scenes.OpenNow("t");
  rt.Step(1.0 / 60);

  EXPECT_TRUE(HasError(c.expected)) << "expected: " << c.expected << "\nlogged:\n" << AllErrors();
  GameObject* ship = GameObject::Find("Ship");
  if (!c.shipSurvives) {
    EXPECT_FALSE(ship);
    return;
  }
  ASSERT_TRUE(ship) << AllErrors();
  ASSERT_TRUE(ship->GetComponent<Mover>());
  EXPECT_EQ(ship->GetComponent<Mover>()->label, "ok") << "the good fields of the component are still read";
}

INSTANTIATE_TEST_SUITE_P(Snippets, ContentErrorsTest, ::testing::Range(size_t(0), std::size(kCases)),
                         [](const auto& param) {
                           std::string n = kCases[param.param].what;
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

using ContentValuesTest = ContentTest;

// A bad value leaves the field as it was.
TEST_F(ContentValuesTest, BadValueKeepsTheFieldsDefault) {
  TempData data;
  data.Write("build.json", R"({"scenes": ["t"]})");
  data.Write("scenes/t.scene.json", ShipWith(R"("speed": null, "offset": [1, "x", 3], "mode": "Orbit")"));
  rt.app.dataPath = data.path();
  ASSERT_TRUE(InstallContent(rt));
  rt.scenes.OpenNow("t");
  GameObject* ship = GameObject::Find("Ship");
  ASSERT_TRUE(ship) << AllErrors();
  Mover* m = ship->GetComponent<Mover>();
  EXPECT_FLOAT_EQ(m->speed, 1);
  EXPECT_EQ(m->offset, Vec3(0, 0, 0));
  EXPECT_EQ(m->mode, Mode::Orbit);
  EXPECT_EQ(errors.size(), 2u) << AllErrors();
}

}  // namespace
}  // namespace content_test
