/*
 * Chooses the bridge type through MakeBridgeFor and creates the shared bridge when it is first
 * needed.
 */
#include "services/analytics/analytics_native_bridge.h"

#include "services/analytics/analytics_android_bridge.h"
#include "services/analytics/analytics_log_only_bridge.h"
#include "services/bridge/bridge_for_platform.h"

namespace Tallyon {

std::unique_ptr<INativeBridge> NativeBridge::MakeFor(engine::RuntimePlatform platform) {
  return MakeBridgeFor<INativeBridge, AndroidBridge, LogOnlyBridge>(platform);
}

INativeBridge& NativeBridge::Implementation() {
  // The platform is asked only while no bridge exists; later calls reuse the same object.
  if (!nativeBridge) nativeBridge = MakeFor(engine::Application::platform());
  return *nativeBridge;
}

}  // namespace Tallyon
