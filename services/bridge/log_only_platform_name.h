#pragma once
// The platform name a log-only bridge writes in its lines ("Call Linux. ..."), for every platform
// without a native plugin.
#include "engine/core/application.h"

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
