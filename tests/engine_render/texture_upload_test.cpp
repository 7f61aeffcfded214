// GPU copies of pictures: the detail the quality settings and the device's memory allow.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/application.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/texture.h"
#include "frame_fixture.h"

using namespace engine;
using orrery_test::FrameTest;

namespace {

struct TextureUploadTest : FrameTest {
  GpuCache& cache() { return display->renderer()->cache(); }
  // The size the cache records, checked against the driver's where desktop GL can tell it.
  GpuTextureSize Upload(const Texture& t) {
    GLuint id = cache().TextureFor(&t);
    GpuTextureSize recorded = cache().uploadedSize(&t);
    auto levelParameter =
        reinterpret_cast<PFNGLGETTEXLEVELPARAMETERIVPROC>(SDL_GL_GetProcAddress("glGetTexLevelParameteriv"));
    if (levelParameter) {
      GpuTextureSize driver;
      GlApi& gl = display->renderer()->gl();
      gl.BindTexture(GL_TEXTURE_2D, id);
      levelParameter(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &driver.width);
      levelParameter(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &driver.height);
      EXPECT_EQ(driver, recorded);
    }
    return recorded;
  }
};

TEST_F(TextureUploadTest, QualityAndMemoryDecideTheUploadedSize) {
  struct Case {
    const char* name;
    FilterMode filter;
    int qualityLevel, memoryMb, textureLimit;
    GpuTextureSize expected;
  };
  const Case cases[] = {
      {"full detail", FilterMode::Trilinear, 3, 4096, 0, {4096, 2048}},
      {"limit 1 drops one level", FilterMode::Trilinear, 3, 4096, 1, {2048, 1024}},
      {"limit 2 drops two levels", FilterMode::Trilinear, 5, 8192, 2, {1024, 512}},
      {"a low quality level caps the side", FilterMode::Trilinear, 1, 8192, 0, {2048, 1024}},
      {"a 2 GB device caps the side", FilterMode::Trilinear, 3, 2048, 0, {2048, 1024}},
      {"limit and cap are not added up", FilterMode::Trilinear, 0, 1024, 1, {2048, 1024}},
      {"pictures without mip-maps keep their levels", FilterMode::Bilinear, 3, 4096, 2, {4096, 2048}},
      {"but not their size on a small device", FilterMode::Point, 3, 1024, 2, {2048, 1024}},
  };
  Texture earth(4096, 2048);
  for (const Case& c : cases) {
    rt.app.qualityLevel = c.qualityLevel;
    rt.app.systemMemorySize = c.memoryMb;
    rt.app.masterTextureLimit = c.textureLimit;
    earth.filterMode = c.filter;
    EXPECT_EQ(Upload(earth), c.expected) << c.name << ": the settings changed since the last upload";
  }
}

TEST_F(TextureUploadTest, OddAndTinyPicturesShrinkLikeMipLevels) {
  rt.app.masterTextureLimit = 1;
  Texture odd(5, 3);
  EXPECT_EQ(Upload(odd), (GpuTextureSize{2, 1}));
  rt.app.masterTextureLimit = 6;
  EXPECT_EQ(Upload(odd), (GpuTextureSize{1, 1})) << "never below one pixel";
  Texture strip(1, 64);
  EXPECT_EQ(Upload(strip), (GpuTextureSize{1, 1}));
}

TEST_F(TextureUploadTest, NewPixelsAreUploadedAgain) {
  rt.app.masterTextureLimit = 1;
  Texture t(64, 64);
  EXPECT_EQ(Upload(t), (GpuTextureSize{32, 32}));
  t.SetPixels(16, 8, std::vector<uint8_t>(16 * 8 * 4, 200));
  EXPECT_EQ(Upload(t), (GpuTextureSize{8, 4}));
}

}  // namespace
