#include "ui/load_window_inspector.h"

std::shared_ptr<WindowAsset> LoadWindowInspector::GetWindowAsset(const std::string& id) {
  for (const auto& asset : WindowsForScene)
    if (asset && asset->id == id) return asset;
  return nullptr;
}
