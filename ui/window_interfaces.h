#pragma once
// The window contracts: what every window does, how its open and close animation plugs in, and where a
// manager gets window assets from.
#include <memory>
#include <string>

#include "engine/core/event.h"

class WindowAsset;

class IWindow {
 public:
  virtual ~IWindow() = default;
  virtual void OnOpen() = 0;
  virtual void OnRefresh() = 0;
  virtual void OnClose() = 0;
};

class IAnimationWindow {
 public:
  virtual ~IAnimationWindow() = default;
  virtual void OnOpenWindowAnim() = 0;
  // Plays the closing animation, then raises `closeHandler`.
  virtual void OnCloseWindowAnim(const engine::Event<>& closeHandler) = 0;
};

class ILoadableWindow {
 public:
  virtual ~ILoadableWindow() = default;
  // The asset of the window `id`, or nullptr.
  virtual std::shared_ptr<WindowAsset> GetWindowAsset(const std::string& id) = 0;
};
