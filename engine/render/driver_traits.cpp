#include "engine/render/driver_traits.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

DriverTraits DriverTraits::From(const char* rendererName) {
  DriverTraits t;
  if (!rendererName) return t;
  std::string name(rendererName);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  for (std::string_view cpu : {"llvmpipe", "softpipe", "swiftshader", "software rasterizer", "generic software"})
    if (name.find(cpu) != std::string::npos) t.softwareRasterizer = true;
  return t;
}

}  // namespace engine
