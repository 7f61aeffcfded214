#pragma once
// Templates (prefabs): object descriptions that are built into live copies.
// A TemplateRef names one by resource path ("UI/RowButton" → resources/UI/RowButton.prefab.json), or holds a
// live scene object that serves as the original.
//
//   engine::TemplateRef rowPrefab;                           // a field, set from the file: "UI/RowButton"
//   GameObject* row = engine::Instantiate(rowPrefab, list);  // its copy under `list`
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/content/asset.h"
#include "engine/core/game_object.h"

namespace engine {

// A loaded template file; shared through the resource cache.
class Template : public Asset {
 public:
  std::shared_ptr<const nlohmann::json> document;  // the parsed file
  std::string file;      // "resources/UI/RowButton.prefab.json", for messages
  std::string rootName;  // name of the template's root object
};

class TemplateRef {
 public:
  TemplateRef() = default;
  TemplateRef(std::string path) : path_(std::move(path)) {}
  TemplateRef(GameObject* live) : live_(live) {}

  const std::string& path() const { return path_; }
  GameObject* live() const { return live_.get(); }
  // Something to instantiate: a path, or a live object that still exists.
  bool empty() const { return path_.empty() && !live_; }
  explicit operator bool() const { return !empty(); }
  bool operator==(const TemplateRef& o) const { return path_ == o.path_ && live_ == o.live_; }

  // The template file (cached); nullptr for live originals and missing files.
  std::shared_ptr<Template> Load() const;
  // Name of the original's root object (what a copy is named, before "(Clone)" is added).
  std::string name() const;

 private:
  std::string path_;
  Ref<GameObject> live_;
};

}  // namespace engine
