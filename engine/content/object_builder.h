#pragma once
// Builds the objects that a scene or template file describes, in two passes: Create makes every object and
// component (so every local id of the file exists), Fill then reads the fields (so a field may name an object
// that comes later in the file). Run both inside World::DeferAwake/ResumeAwake: Awake must see set fields.
//
//   ObjectBuilder b(Types(), "scenes/menu.scene.json", &scene);
//   for (auto& entry : doc["objects"]) b.Create(entry, nullptr);
//   b.Fill();
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/read_context.h"
#include "engine/content/template_ref.h"
#include "engine/content/type_registry.h"

namespace engine {

class Scene;

class ObjectBuilder {
 public:
  // `file` names the file in messages; objects go to `scene` (the active scene when null).
  // `templates` are the template paths being built around this file (a template may not contain itself).
  ObjectBuilder(TypeRegistry& types, std::string file, Scene* scene, std::vector<std::string> templates = {});

  // Pass 1: the object `entry` describes, with its components and children, under `parent` (a scene root
  // when null). `where` locates entries that are not objects ("objects[2]"). nullptr when nothing was made.
  GameObject* Create(const Json& entry, Transform* parent, const std::string& where = "");
  // Pass 2: fields of every component, then the overrides of template instances.
  void Fill();

  // Local id → object or component: "12", and "10/3" for id 3 of the template that instance 10 built.
  Object* Find(const std::string& id) const;
  const std::unordered_map<std::string, Object*>& ids() const { return ids_; }

 private:
  struct PendingFields {
    Component* component;
    const TypeInfo* type;
    const Json* fields;
    std::string place;
  };
  struct PendingOverrides {
    const Json* overrides;
    std::string prefix;  // "10/"
    std::string place;   // the instance, for messages
    std::string templatePath;
  };

  GameObject* CreateInstance(const Json& entry, Transform* parent, const std::string& idKey);
  GameObject* CreatePlain(const Json& entry, Transform* parent, const std::string& idKey);
  // `used`: the entry the object's transform was made from (skipped here).
  void AddComponents(GameObject* go, const Json& list, const std::string& objPlace, const Json* used);
  void AddChildren(GameObject* go, const Json& list);
  void ApplyObjectKeys(GameObject* go, const Json& entry, const std::string& place, bool applyName);
  void ApplyOverride(const PendingOverrides& p, const std::string& key, const Json& value);
  bool Register(const std::string& key, Object* o, const std::string& place);
  std::string IdKeyOf(const Json& entry, const std::string& place);
  std::string ObjectPlace(const std::string& name, const std::string& idKey) const;
  ReadContext::Resolver Resolver() const;
  void Error(const std::string& message) const;

  TypeRegistry& types_;
  std::string file_;
  Scene* scene_;
  std::vector<std::string> templates_;
  std::unordered_map<std::string, Object*> ids_;
  std::vector<PendingFields> fields_;
  std::vector<PendingOverrides> overrides_;
  std::vector<std::shared_ptr<Template>> held_;  // documents the pending entries point into
  int anonymous_ = 0;
};

}  // namespace engine
