// Space objects read from content files: a children array admits only the class its level declares.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalogue/catalogue_types.h"
#include "catalogue/space_object_levels.h"
#include "engine/content/resources.h"
#include "engine/content/type_registry.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_engine_types.h"

namespace fs = std::filesystem;

namespace {

class SpaceObjectFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    data = fs::temp_directory_path() / ("catalogue-files-" + std::to_string(getpid()));
    fs::create_directories(data / "resources" / "objs");
    rt.app.dataPath = data.string();
    rt.log.set_echo(false);
    rt.log.messageReceived.Add([this](const std::string& m, const std::string&, engine::LogType t) {
      if (t == engine::LogType::Error) errors.push_back(m);
    });
    engine::RegisterEngineUiTypes(engine::Types());
    RegisterCatalogueTypes(engine::Types());
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(data, ec);
  }
  void Write(const std::string& name, const std::string& json) {
    std::ofstream(data / "resources" / "objs" / (name + ".asset.json")) << json;
  }

  engine::Runtime rt;
  fs::path data;
  std::vector<std::string> errors;
};

TEST_F(SpaceObjectFiles, ChildrenOfAnotherClassOrMissingAreReportedAndLeftOut) {
  Write("sun", R"({"type": "StarSpaceObject", "fields": {"id": "sun",
      "childrensObjs": ["objs/earth", "objs/moon", null, "objs/nowhere", "objs/mars"]}})");
  Write("earth", R"({"type": "PlanetSpaceObject", "fields": {"id": "earth", "rootObject": "objs/sun"}})");
  Write("mars", R"({"type": "PlanetSpaceObject", "fields": {"id": "mars"}})");
  Write("moon", R"({"type": "SatelliteSpaceObject", "fields": {"id": "moon", "rootObject": "objs/earth"}})");

  auto sun = engine::Resources::Load<AbstractSpaceObject>("objs/sun");
  ASSERT_TRUE(sun);
  ASSERT_EQ(sun->GetChildrenCount(), 2);
  EXPECT_EQ(sun->GetChildrens()[0]->GetId(), "earth");
  EXPECT_EQ(sun->GetChildrens()[1]->GetId(), "mars");
  EXPECT_EQ(sun->GetChildrens()[0]->GetRootSpaceObject(), sun);  // a cycle between the two assets
  ASSERT_EQ(errors.size(), 3u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("'childrensObjs[1]': asset 'objs/moon' is a SatelliteSpaceObject"), std::string::npos);
  EXPECT_NE(errors[1].find("'childrensObjs[2]': a child must name an object"), std::string::npos);
  EXPECT_NE(errors[2].find("'childrensObjs[3]': asset 'objs/nowhere' not found"), std::string::npos);
}

}  // namespace
