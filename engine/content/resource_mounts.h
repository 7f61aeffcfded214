#pragma once
// Extra resource folders searched after the data folder's own: an opened asset bundle adds the
// "resources" folder of its cache entry here, so Resources finds its templates, data assets and pictures
// by the same paths as built-in ones. Per runtime.
//
//   auto& mounts = rt.GetService<engine::ResourceMounts>();
//   mounts.Add("/home/u/.local/share/orrery/AssetBundleCache/1f2e.../1/content/resources");
//   for (const std::string& root : engine::ResourceRoots()) ...   // data folder first, then the mounts
//   mounts.Remove(sameFolder);
#include <string>
#include <vector>

#include "engine/core/runtime.h"

namespace engine {

class ResourceMounts : public Service {
 public:
  void Add(const std::string& root);     // once; a folder already mounted is not added again
  void Remove(const std::string& root);
  const std::vector<std::string>& roots() const { return roots_; }

 private:
  std::vector<std::string> roots_;
};

// ResourceRoot() followed by the current runtime's mounts, in the order they were added.
std::vector<std::string> ResourceRoots();

}  // namespace engine
