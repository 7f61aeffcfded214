// The pictures of the Solar System scene: every body of the catalogue has a map that decodes, the
// rings, sprites and icons are there with their transparency, and a map the build took from an
// installed package is the one a body shows.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/resources.h"
#include "engine/content/type_registry.h"
#include "engine/core/runtime.h"
#include "engine/render/render_types.h"
#include "engine/render/texture.h"

namespace {

const std::string kSource = ORRERY_SOURCE_DIR;

class ContentTextures : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.app.dataPath = kSource + "/assets";
    rt.log.set_echo(false);
    engine::RegisterRenderTypes(engine::Types());
  }

  static std::vector<std::string> BodyIds() {
    std::vector<std::string> ids;
    // The bodies of the Solar System's facts table (the universe beyond has no maps).
    std::ifstream table(std::string(ORRERY_SOURCE_DIR) + "/tools/catalogue_data/solar_system.csv");
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line))
      if (!line.empty()) ids.push_back(line.substr(0, line.find(',')));
    return ids;
  }

  static int OpaqueShare(const engine::Texture& t, bool opaque) {
    int n = 0;
    for (size_t i = 3; i < t.pixels().size(); i += 4) n += opaque ? t.pixels()[i] == 255 : t.pixels()[i] == 0;
    return n;
  }

  engine::Runtime rt;
};

TEST_F(ContentTextures, EveryBodyHasAnEquirectangularMapAndAGeneratedFallback) {
  auto ids = BodyIds();
  ASSERT_EQ(ids.size(), 31u);
  for (const auto& id : ids) {
    auto shown = engine::Texture::Load("Textures/" + id);
    ASSERT_TRUE(shown) << id;
    EXPECT_EQ(shown->width(), 2 * shown->height()) << id;
    EXPECT_GE(shown->width(), 512) << id;
    EXPECT_LE(shown->width(), 2048) << id;
    // The data folder's own picture, so the scene never depends on an installed package.
    auto fallback = engine::Texture::FromFile(kSource + "/assets/resources/Textures/" + id + ".png");
    ASSERT_TRUE(fallback) << id;
    EXPECT_EQ(fallback->width(), 2 * fallback->height()) << id;
  }
}

TEST_F(ContentTextures, RingsSpritesAndIconsAreSeeThrough) {
  for (const char* path : {"Textures/saturn_ring", "Textures/uranus_ring", "Textures/comet", "Textures/sun_glow"}) {
    auto t = engine::Texture::Load(path);
    ASSERT_TRUE(t) << path;
    EXPECT_GT(OpaqueShare(*t, false), 0) << path << " has no clear pixel";
  }
  for (const char* name : {"speed_pause", "speed_1x", "speed_10x", "speed_100x", "orbit_on", "orbit_off", "search",
                           "info", "children", "back", "close", "camera_reset"}) {
    auto t = engine::Texture::Load(std::string("UI/Icons/") + name);
    ASSERT_TRUE(t) << name;
    EXPECT_EQ(t->width(), 128) << name;
    EXPECT_EQ(t->height(), 128) << name;
    EXPECT_GT(OpaqueShare(*t, true), 200) << name << " draws almost nothing";
    EXPECT_GT(OpaqueShare(*t, false), 128 * 128 / 3) << name << " is not mostly clear";
    EXPECT_EQ(t->GetPixel(64, 64).r, 1.0f) << name << " is not white";
  }
}

TEST_F(ContentTextures, AnInstalledPackagesMapTakesThePlaceOfTheGeneratedOne) {
  std::ifstream in(kSource + "/tools/texture_sources.json");
  auto sources = nlohmann::json::parse(in);
  int present = 0;
  for (const auto& map : sources.at("maps")) {
    const std::string id = map.at("id"), file = map.at("file");
    ASSERT_FALSE(map.at("statement").get<std::string>().empty()) << id;
    if (!std::ifstream(file)) continue;  // not installed: the generated picture is shown, checked above
    ++present;
    std::string ext = file.substr(file.rfind('.'));
    auto copy = engine::Texture::FromFile(std::string(ORRERY_BINARY_DIR) + "/assets/resources/Textures/" + id + ext);
    ASSERT_TRUE(copy) << id << " was not brought into the build";
    EXPECT_LE(copy->width(), 2048) << id;
    EXPECT_LE(copy->height(), 1024) << id;
    auto shown = engine::Texture::Load("Textures/" + id);
    ASSERT_TRUE(shown) << id;
    EXPECT_EQ(shown->pixels(), copy->pixels()) << id << " shows the generated picture, not the package's";
  }
  if (!present) GTEST_SKIP() << "no package with maps installed";
}

}  // namespace
