#include "engine/bundles/asset_bundle.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/content/content_install.h"
#include "engine/content/resource_files.h"
#include "engine/content/resource_mounts.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace fs = std::filesystem;

namespace engine {

std::shared_ptr<AssetBundle> AssetBundle::Mount(const std::string& url, const std::string& folder,
                                                std::string* error) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    *error = "AssetBundle " + url + ": its cache folder " + folder + " is missing";
    return nullptr;
  }
  std::shared_ptr<AssetBundle> bundle(new AssetBundle(url, folder));
  bundle->MountScenes();
  Runtime::Current().GetService<ResourceMounts>().Add(folder + "/resources");
  bundle->mounted_ = true;
  return bundle;
}

void AssetBundle::MountScenes() {
  SceneManagerState& scenes = Runtime::Current().scenes;
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder_ + "/scenes", ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (it->is_regular_file(ec) && name.size() > 11 && name.ends_with(".scene.json")) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string fileName = file.filename().string();
    const std::string name = ResourceStem(fileName);
    if (scenes.BuildIndexOf(name) >= 0) {
      Debug::LogWarning("AssetBundle " + url_ + ": scene '" + name + "' has the name of a scene of the build; skipped");
      continue;
    }
    const std::string shown = "scenes/" + fileName;
    scenes.RegisterBuilder(name, [path = file.string(), shown](Scene& s) { return BuildSceneFromPath(path, shown, s); });
    scenePaths_.push_back(shown);
    sceneNames_.push_back(name);
  }
}

void AssetBundle::Unload() {
  if (!mounted_) return;
  mounted_ = false;
  Runtime& rt = Runtime::Current();
  for (const std::string& name : sceneNames_) rt.scenes.UnregisterBuilder(name);
  rt.GetService<ResourceMounts>().Remove(folder_ + "/resources");
}

}  // namespace engine
