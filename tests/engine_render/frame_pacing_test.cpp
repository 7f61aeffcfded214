// Offscreen frames are paced like a window's: a bounded number in flight, and the stream buffers of
// the batched triangles reused frame after frame instead of given new storage at every flush.
#include <gtest/gtest.h>

#include "engine/render/color_batch.h"
#include "engine/render/frame_pacer.h"
#include "frame_fixture.h"

using namespace engine;
using orrery_test::FrameTest;

namespace {

class FramePacing : public FrameTest {};

TEST_F(FramePacing, NoMoreThanItsDepthOfFramesAreEverInFlight) {
  GlApi& gl = display->renderer()->gl();
  FramePacer pacer(gl, 2);
  for (int i = 0; i < 20; ++i) {
    pacer.BeginFrame();
    ASSERT_LT(pacer.inFlight(), 2);
    gl.Clear(GL_COLOR_BUFFER_BIT);
    pacer.EndFrame();
    ASSERT_LE(pacer.inFlight(), 2);
  }
  pacer.Drain();
  EXPECT_EQ(pacer.inFlight(), 0);
}

TEST_F(FramePacing, StreamedTrianglesReuseTheirBuffersAcrossFlushesAndFrames) {
  ColorBatch batch(display->renderer()->gl());
  const Vec3 p[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int frame = 0; frame < 200; ++frame)
    for (int flush = 0; flush < 20; ++flush) {
      for (int q = 0; q < 10; ++q) batch.Quad(p, uv, Color::White());
      ASSERT_EQ(batch.Flush(), 1);
    }
  // 40 000 quads went through; a renewal happens only when the long-lived storage is used up.
  EXPECT_LE(batch.storageRenewals(), 4);

  // One flush larger than the storage grows it instead of failing.
  size_t before = batch.vertexCapacity();
  for (size_t q = 0; q < before / 4 + 1; ++q) batch.Quad(p, uv, Color::White());
  EXPECT_EQ(batch.Flush(), 1);
  EXPECT_GT(batch.vertexCapacity(), before);
}

}  // namespace
