#pragma once
// The place a content value is read from (file, object, component, field path) and the services a field
// needs while reading: local ids of the file, assets by path, registered structs and enums. Errors are
// logged with the place, e.g.
//   scenes/menu.scene.json: object 'Start' (id 12), component Button, field 'colors[1]': expected a number
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/asset.h"

namespace engine {

using Json = nlohmann::json;

class TypeRegistry;

class ReadContext {
 public:
  // Finds the object or component a local id names; nullptr (with `*why` set) when there is none.
  using Resolver = std::function<Object*(const Json& id, std::string* why)>;

  explicit ReadContext(TypeRegistry& types, std::string place = {}, Resolver resolver = {})
      : types_(types), place_(std::move(place)), resolver_(std::move(resolver)) {}

  TypeRegistry& types() const { return types_; }
  // "scenes/menu.scene.json: object 'Start' (id 12), component Button"
  const std::string& place() const { return place_; }
  void set_place(std::string p) { place_ = std::move(p); }

  // Logs `message` with the place and the current field path; counts it.
  void Error(const std::string& message);
  int errorCount() const { return errors_; }

  // Field path for messages: PushField("records"), PushIndex(2) → "records[2]"; each push needs a pop.
  void PushField(const std::string& name);
  void PushIndex(size_t i);
  void Pop() { path_.pop_back(); }
  std::string FieldPath() const;

  // Object or component with a local id of the file; nullptr with an error when unknown or unavailable.
  Object* Resolve(const Json& id);
  // Asset for a field, by resource path; nullptr with an error when missing or not a `type`.
  std::shared_ptr<Asset> LoadAsset(const std::string& path, const std::type_info& type);

  // Registered structs and enums (false with an error when `type` is not registered).
  bool ReadStruct(const std::type_info& type, void* value, const Json& j);
  bool ReadEnum(const std::type_info& type, const Json& j, std::int64_t* value);

 private:
  TypeRegistry& types_;
  std::string place_;
  Resolver resolver_;
  std::vector<std::string> path_;
  int errors_ = 0;
};

// Copying values between objects (Instantiate): references into the copied subtree point to the copy.
class CopyContext {
 public:
  explicit CopyContext(TypeRegistry& types) : types_(types) {}
  TypeRegistry& types() const { return types_; }

  void Map(const Object* from, Object* to) { remap_[from] = to; }
  // The copy of `o` when it was copied, else `o` itself.
  Object* Remap(Object* o) const {
    auto it = remap_.find(o);
    return it == remap_.end() ? o : it->second;
  }
  void CopyStruct(const std::type_info& type, const void* src, void* dst) const;

 private:
  TypeRegistry& types_;
  std::unordered_map<const Object*, Object*> remap_;
};

// Clears the asset handles a registered struct holds (breaks reference cycles between cached assets).
void ReleaseStruct(TypeRegistry& types, const std::type_info& type, void* value);

}  // namespace engine
