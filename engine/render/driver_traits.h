#pragma once
// What the renderer adapts to in the driver it was given, read once from the context.
//
//   DriverTraits t = DriverTraits::From(reinterpret_cast<const char*>(gl.GetString(GL_RENDERER)));
//   scenePass.set_flushAfterOpaque(t.softwareRasterizer);
#include <string_view>

namespace engine {

struct DriverTraits {
  // The pixels are filled by threads on the CPU (Mesa's llvmpipe and softpipe, SwiftShader), as on
  // machines without a graphics driver: such a rasterizer starts only when work is handed to it.
  bool softwareRasterizer = false;

  // From the context's GL_RENDERER string; nullptr (no context) counts as a hardware driver.
  static DriverTraits From(const char* rendererName);
};

}  // namespace engine
