#pragma once
// Scene-wide lighting settings of the current runtime.
//
//   RenderSettings::Current().ambientLight = {0.05f, 0.05f, 0.08f, 1};
#include "engine/core/math.h"
#include "engine/core/runtime.h"

namespace engine {

class RenderSettings : public Service {
 public:
  static RenderSettings& Current() { return Runtime::Current().GetService<RenderSettings>(); }
  Color ambientLight{0.12f, 0.12f, 0.14f, 1};  // light that reaches every lit surface
};

}  // namespace engine
