/*
 * Puts a runtime's extra folders behind the data folder's root, which sets the search order for
 * lookups.
 */
#include "engine/content/resource_mounts.h"

#include <algorithm>

#include "engine/content/resource_files.h"

namespace engine {

void ResourceMounts::Add(const std::string& root) {
  if (std::find(roots_.begin(), roots_.end(), root) == roots_.end()) roots_.push_back(root);
}

void ResourceMounts::Remove(const std::string& root) { std::erase(roots_, root); }

std::vector<std::string> ResourceRoots() {
  std::vector<std::string> roots{ResourceRoot()};
  // With no current runtime or no mounts service, the data folder's root stands alone.
  if (Runtime* rt = Runtime::TryCurrent())
    if (ResourceMounts* mounts = rt->FindService<ResourceMounts>())
      roots.insert(roots.end(), mounts->roots().begin(), mounts->roots().end());
  return roots;
}

}  // namespace engine
