#pragma once
// Window assets from the resources folder: the asset of window `id` is "WindowAssets/" + id.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "ui/window_asset.h"
#include "ui/window_interfaces.h"

class LoadWindowResource : public engine::Component, public ILoadableWindow {
 public:
  static constexpr const char* PATH = "WindowAssets/";
  LoadWindowResource() { wantsUpdate = false; }

  // nullptr when there is no window asset at PATH + id.
  std::shared_ptr<WindowAsset> GetWindowAsset(const std::string& id) override;
};
