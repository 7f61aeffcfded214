// The renderer's reading of the driver it runs on.
#include <gtest/gtest.h>

#include "engine/render/driver_traits.h"

using engine::DriverTraits;

namespace {

// Passes renderer names straight to DriverTraits::From, so no driver is needed; an empty or null
// name must count as hardware, and the failure message replaces null because it cannot be streamed
// as text.
TEST(DriverTraits, OnlyRasterizersOnTheCpuCountAsSoftware) {
  const struct {
    const char* renderer;
    bool software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Google SwiftShader", true},
      {"GDI Generic Software Rasterizer", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"Mali-G78", false},
      {"Adreno (TM) 650", false},
      {"", false},
      {nullptr, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DriverTraits::From(c.renderer).softwareRasterizer, c.software) << (c.renderer ? c.renderer : "(none)");
}

}  // namespace
