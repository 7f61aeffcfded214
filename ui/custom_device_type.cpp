#include "ui/custom_device_type.h"

#include <algorithm>

#include "engine/core/application.h"

namespace {

// Long side ÷ short side of the screen; 0 when unknown.
float Elongation() {
  float w = float(engine::Screen::width()), h = float(engine::Screen::height());
  if (w <= 0 || h <= 0) return 0;
  return std::max(w, h) / std::min(w, h);
}

bool IsIos() { return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer; }

}  // namespace

bool CustomDeviceType::GetIphoneX() { return IsIos() && Elongation() >= 2.1f; }
bool CustomDeviceType::GetIpad() { return IsIos() && Elongation() > 0 && Elongation() <= 1.5f; }
