#include "ui/load_window_resource.h"

#include "engine/content/resources.h"

std::shared_ptr<WindowAsset> LoadWindowResource::GetWindowAsset(const std::string& id) {
  if (id.empty()) return nullptr;
  return engine::Resources::Load<WindowAsset>(std::string(PATH) + id);
}
