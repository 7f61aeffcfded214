#include "services/analytics/analytics_native_bridge.h"

#include "services/analytics/analytics_android_bridge.h"
#include "services/analytics/analytics_log_only_bridge.h"
#include "services/bridge/log_only_platform_name.h"

namespace Tallyon {

std::unique_ptr<INativeBridge> NativeBridge::MakeFor(engine::RuntimePlatform platform) {
  if (platform == engine::RuntimePlatform::Android) return std::make_unique<AndroidBridge>();
  return std::make_unique<LogOnlyBridge>(LogOnlyPlatformName(platform));
}

INativeBridge& NativeBridge::Implementation() {
  if (!nativeBridge) nativeBridge = MakeFor(engine::Application::platform());
  return *nativeBridge;
}

}  // namespace Tallyon
