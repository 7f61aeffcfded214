#include "services/analytics/analytics_native_bridge.h"

#include "services/analytics/analytics_android_bridge.h"
#include "services/analytics/analytics_log_only_bridge.h"

namespace Tallyon {

std::unique_ptr<INativeBridge> NativeBridge::MakeFor(engine::RuntimePlatform platform) {
  using P = engine::RuntimePlatform;
  switch (platform) {
    case P::Android: return std::make_unique<AndroidBridge>();
    case P::WSAPlayerX64: return std::make_unique<LogOnlyBridge>("UWP");
    case P::OSXPlayer:
    case P::OSXEditor: return std::make_unique<LogOnlyBridge>("macOS");
    case P::LinuxPlayer:
    case P::LinuxEditor: return std::make_unique<LogOnlyBridge>("Linux");
    case P::WindowsPlayer:
    case P::WindowsEditor: return std::make_unique<LogOnlyBridge>("Windows");
    case P::IPhonePlayer: return std::make_unique<LogOnlyBridge>("iOS");
    case P::WebGLPlayer: return std::make_unique<LogOnlyBridge>("WebGL");
  }
  return std::make_unique<LogOnlyBridge>("Linux");
}

INativeBridge& NativeBridge::Implementation() {
  if (!nativeBridge) nativeBridge = MakeFor(engine::Application::platform());
  return *nativeBridge;
}

}  // namespace Tallyon
