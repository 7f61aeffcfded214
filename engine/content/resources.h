#pragma once
// Built-in resources by path, rooted at Application::dataPath() + "/resources". Paths use '/', have no
// extension and never leave that folder (".." and absolute paths are refused).
//
//   auto xml  = Resources::LoadText("loc");                 // resources/loc.txt, loc.xml, loc.json, ...
//   auto mars = Resources::Load<PlanetData>("Planets/Mars"); // resources/Planets/Mars.asset.json, cached
//   auto clips = Resources::LoadAll<AudioClip>("Music");     // every clip in Music and its subfolders
//   for (auto& name : Resources::List("CustomCode")) ...     // "KivEvents", "KivLoggerConsole", ...
//   Resources::UnloadUnused();                               // drops cached assets nobody holds
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/asset.h"

namespace engine {

class Template;

struct Resources {
  // The folder every resource path is relative to.
  static std::string Root();

  // Text of the first of <path>, <path>.txt, .xml, .json, .csv, .html, .htm, .yaml, .bytes; nullopt when absent.
  static std::optional<std::string> LoadText(const std::string& path);
  // The same, also giving the file it was read from (for messages about its contents).
  static std::optional<std::string> LoadText(const std::string& path, std::string* file);
  // Bytes of <path> exactly, or of the first file in its folder named <leaf>.<any extension>.
  static std::optional<std::vector<std::uint8_t>> LoadBytes(const std::string& path);

  // The asset at `path` as a T (a data asset file, or a file read by a registered loader of T or a type
  // derived from T); nullptr when absent or of another type. Loaded once while anything holds it.
  template <class T> static std::shared_ptr<T> Load(const std::string& path) {
    return std::dynamic_pointer_cast<T>(LoadAsset(path, typeid(T)));
  }
  // Every asset of type T in `folder` and its subfolders, sorted by path.
  template <class T> static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
    std::vector<std::shared_ptr<T>> out;
    for (auto& a : LoadAllAssets(folder, typeid(T)))
      if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(std::move(t));
    return out;
  }
  // A template ("<path>.prefab.json"); instantiate it with engine::Instantiate.
  static std::shared_ptr<Template> LoadTemplate(const std::string& path);

  // Names (without extensions, sorted, each once) of the files directly in `folder`.
  static std::vector<std::string> List(const std::string& folder);
  // True when `path` names a resource of any kind.
  static bool Exists(const std::string& path);

  // Forgets cached assets that nothing outside the cache holds.
  static void UnloadUnused();

  // Type-erased forms of Load/LoadAll; `type` is the requested asset type.
  static std::shared_ptr<Asset> LoadAsset(const std::string& path, std::type_index type);
  static std::vector<std::shared_ptr<Asset>> LoadAllAssets(const std::string& folder, std::type_index type);
};

}  // namespace engine
