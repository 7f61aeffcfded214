#pragma once
// Window assets listed on the manager's object in the scene (ids must be unique in the list).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "ui/window_asset.h"
#include "ui/window_interfaces.h"

class LoadWindowInspector : public engine::Component, public ILoadableWindow {
 public:
  LoadWindowInspector() { wantsUpdate = false; }
  std::vector<std::shared_ptr<WindowAsset>> WindowsForScene;

  // The first entry with this id, or nullptr.
  std::shared_ptr<WindowAsset> GetWindowAsset(const std::string& id) override;
};
