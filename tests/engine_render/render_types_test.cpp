// Rendering assets and components named in content files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/resources.h"
#include "engine/content/type_registry.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_types.h"
#include "engine/render/screenshot.h"
#include "engine/ui/ui_engine_types.h"

using namespace engine;

namespace {

void Write(const std::string& file, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  std::ofstream(file) << text;
}

TEST(RenderTypes, MaterialsMeshesAndPicturesLoadFromResources) {
  Runtime rt;
  rt.log.set_echo(false);
  std::string data = std::string(ORRERY_BINARY_DIR) + "/test-data/render-types";
  std::filesystem::remove_all(data);
  std::string res = data + "/resources";
  std::filesystem::create_directories(res + "/Textures");
  const std::vector<uint8_t> px = {255, 0, 0, 255, 0, 0, 255, 255};
  ASSERT_TRUE(WritePng(res + "/Textures/strip.png", 2, 1, 4, px, nullptr));
  Write(res + "/Materials/sun.asset.json",
        R"({"type": "Material", "fields": {"mainTexture": "Textures/strip", "emissionColor": [1, 1, 1],
            "mainTextureOffset": [0.25, 0], "blend": "Additive"}})");
  Write(res + "/Meshes/core.asset.json",
        R"({"type": "Mesh", "fields": {"shape": "CutawaySphere", "radius": 2, "segments": 16, "rings": 8,
            "shells": [{"radius": 0.5, "color": "#FF0000"}]}})");
  rt.app.dataPath = data;
  RegisterEngineUiTypes(Types());
  RegisterRenderTypes(Types());

  auto sun = Resources::Load<Material>("Materials/sun");
  ASSERT_TRUE(sun);
  ASSERT_TRUE(sun->mainTexture);
  EXPECT_EQ(sun->mainTexture->width(), 2);
  EXPECT_EQ(sun->mainTexture->GetPixel(1, 0).b, 1.0f);
  EXPECT_EQ(sun->mainTextureOffset, Vec2(0.25f, 0));
  EXPECT_EQ(sun->blend, MaterialBlend::Additive);
  EXPECT_EQ(sun->emissionColor, Color::White());

  auto core = Resources::Load<Mesh>("Meshes/core");
  ASSERT_TRUE(core);
  EXPECT_EQ(core->subMeshCount(), 2) << "surface and cut faces";
  EXPECT_NEAR(core->bounds().extents.y, 2, 1e-4);
  EXPECT_EQ(core->colors.back(), (Color{1, 0, 0, 1})) << "the outermost band takes the last shell's colour";
}

TEST(RenderTypes, BrokenPicturesAreRefusedWithTheirReason) {
  Texture t;
  std::string error;
  const std::vector<uint8_t> junk = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
  EXPECT_FALSE(t.LoadImage(junk, &error));
  EXPECT_NE(error.find("not a readable PNG or JPEG"), std::string::npos) << error;
  EXPECT_FALSE(t.LoadImage(std::vector<uint8_t>{}, &error));
  EXPECT_EQ(t.width(), 0) << "a failed load leaves the picture as it was";
}

}  // namespace
