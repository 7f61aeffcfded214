#pragma once
// An opened bundle: the unpacked content of one cache entry, made reachable. Its scenes open by name
// through the scene manager, its resources through Resources (its "resources" folder is mounted after the
// data folder's). A scene named like a scene of the build list is skipped, so a bundle never replaces one.
//
//   std::string error;
//   auto bundle = engine::AssetBundle::Mount(url, "<entry>/content", &error);
//   for (auto& path : bundle->GetAllScenePaths()) ...    // "scenes/bonus.scene.json"
//   SceneManager::LoadScene("bonus");
//   bundle->Unload();                                     // scenes and resources unreachable again
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AssetBundle {
 public:
  // Opens the unpacked content in `folder` for the current runtime; nullptr with `*error` set when the
  // folder is missing.
  static std::shared_ptr<AssetBundle> Mount(const std::string& url, const std::string& folder, std::string* error);

  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  const std::string& url() const { return url_; }
  const std::string& folder() const { return folder_; }
  // Paths of the bundle's scenes inside the package, sorted: "scenes/<name>.scene.json".
  const std::vector<std::string>& GetAllScenePaths() const { return scenePaths_; }
  void Unload();

 private:
  AssetBundle(std::string url, std::string folder) : url_(std::move(url)), folder_(std::move(folder)) {}
  void MountScenes();

  std::string url_;
  std::string folder_;
  std::vector<std::string> scenePaths_;
  std::vector<std::string> sceneNames_;  // registered with the scene manager
  bool mounted_ = false;
};

}  // namespace engine
