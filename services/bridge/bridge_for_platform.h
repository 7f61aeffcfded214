#pragma once
// Which bridge a platform talks through, for each of the plugin bridges (the general one and the
// analytics one): the Android plugin's on Android, elsewhere one that only logs the calls it would make.
//
//   nativeBridge = MakeBridgeFor<INativeBridge, AndroidBridge, LogOnlyBridge>(engine::Application::platform());
#include <memory>

#include "engine/core/application.h"

// The platform name a log-only bridge writes in its lines ("Call Linux. ..."), for every platform
// without a native plugin.

inline const char* LogOnlyPlatformName(engine::RuntimePlatform platform) {
  using P = engine::RuntimePlatform;
  switch (platform) {
    case P::WSAPlayerX64: return "UWP";
    case P::OSXPlayer:
    case P::OSXEditor: return "macOS";
    case P::WindowsPlayer:
    case P::WindowsEditor: return "Windows";
    case P::IPhonePlayer: return "iOS";
    case P::WebGLPlayer: return "WebGL";
    case P::Android:
    case P::LinuxPlayer:
    case P::LinuxEditor: break;
  }
  return "Linux";
}

template <class Bridge, class Android, class LogOnly>
std::unique_ptr<Bridge> MakeBridgeFor(engine::RuntimePlatform platform) {
  if (platform == engine::RuntimePlatform::Android) return std::make_unique<Android>();
  return std::make_unique<LogOnly>(LogOnlyPlatformName(platform));
}
