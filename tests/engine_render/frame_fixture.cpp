/*
 * Opens the offscreen display for each test and reduces grabbed frames to means and counts.
 * SetUp() must run before Grab() or Save(), which use the display pointer it sets. Both read the
 * last frame drawn, so a test steps the runtime first. Rectangles are clipped to the picture, so
 * they may reach past its edges.
 */
#include "frame_fixture.h"
#include "tests/device_required.h"

#include <algorithm>
#include <cstdlib>

namespace orrery_test {

Picture::Mean Picture::MeanOf(int x0, int y0, int x1, int y1) const {
  double r = 0, g = 0, b = 0;
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(width, x1); ++x, ++n) {
      r += At(x, y)[0];
      g += At(x, y)[1];
      b += At(x, y)[2];
    }
  // A rectangle wholly outside the picture gives black instead of a division by zero.
  if (n == 0) return {0, 0, 0};
  return {r / n, g / n, b / n};
}

int Picture::CountUnlike(int x0, int y0, int x1, int y1, const uint8_t c[3], int tolerance) const {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(width, x1); ++x) {
      const uint8_t* p = At(x, y);
      // A difference equal to the tolerance still counts as alike.
      if (std::abs(p[0] - c[0]) > tolerance || std::abs(p[1] - c[1]) > tolerance || std::abs(p[2] - c[2]) > tolerance) ++n;
    }
  return n;
}

void FrameTest::SetUp() {
  rt.log.set_echo(false);
  display = &rt.GetService<engine::Display>();
  engine::DisplayOptions o;
  o.headless = true;
  o.width = width;
  o.height = height;
  if (!display->Open(o)) ORRERY_SKIP_WITHOUT_DEVICE("no GL driver on this machine: " << display->lastError());
}

Picture FrameTest::Grab() {
  Picture p;
  p.rgb = display->ReadLastFrame(&p.width, &p.height);
  return p;
}

void FrameTest::Save(const std::string& name) { display->SaveScreenshot(std::string(ORRERY_BINARY_DIR) + "/test-pictures/" + name); }

}  // namespace orrery_test
