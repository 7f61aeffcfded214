#pragma once
// A runtime with a small offscreen display, and picture statistics for checking frames without
// depending on exact pixels. Tests using it skip when the machine has no GL driver.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/backends/display.h"
#include "engine/core/runtime.h"

namespace orrery_test {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // top row first
  const uint8_t* At(int x, int y) const { return &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3]; }
  // Mean of each channel over a rectangle (x, y from the top-left, inclusive-exclusive).
  struct Mean { double r, g, b; double luma() const { return 0.299 * r + 0.587 * g + 0.114 * b; } };
  Mean MeanOf(int x0, int y0, int x1, int y1) const;
  // Pixels in the rectangle that differ from `rgb` by more than `tolerance` in any channel.
  int CountUnlike(int x0, int y0, int x1, int y1, const uint8_t rgb[3], int tolerance) const;
};

class FrameTest : public ::testing::Test {
 protected:
  engine::Runtime rt;
  engine::Display* display = nullptr;

  int width = 320, height = 240;  // set in a derived constructor for another size
  // Opens the offscreen display; the test is skipped when there is no GL driver.
  void SetUp() override;
  Picture Grab();
  void Save(const std::string& name);  // into the build folder, for looking at failures
};

}  // namespace orrery_test
