#include "engine/content/object_builder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {

bool IsOneOf(const std::string& key, std::initializer_list<const char*> keys) {
  for (const char* k : keys)
    if (key == k) return true;
  return false;
}

}  // namespace

ObjectBuilder::ObjectBuilder(TypeRegistry& types, std::string file, Scene* scene, std::vector<std::string> templates)
    : types_(types), file_(std::move(file)), scene_(scene), templates_(std::move(templates)) {}

void ObjectBuilder::Error(const std::string& message) const { Debug::LogError(file_ + ": " + message); }

std::string ObjectBuilder::ObjectPlace(const std::string& name, const std::string& idKey) const {
  std::string s = "object '" + name + "'";
  if (!idKey.empty() && idKey[0] != '#') s += " (id " + idKey + ")";
  return s;
}

Object* ObjectBuilder::Find(const std::string& id) const {
  auto it = ids_.find(id);
  return it == ids_.end() ? nullptr : it->second;
}

ReadContext::Resolver ObjectBuilder::Resolver() const {
  return [this](const Json& id, std::string* why) -> Object* {
    std::string key = id.is_number_integer() ? std::to_string(id.get<std::int64_t>()) : id.get<std::string>();
    if (Object* o = Find(key)) return o;
    *why = "no object or component has id " + key + " in this file";
    return nullptr;
  };
}

bool ObjectBuilder::Register(const std::string& key, Object* o, const std::string& place) {
  if (key.empty()) return true;
  if (!ids_.emplace(key, o).second) {
    Error(place + ": id " + key + " is used twice; references to it find the first one");
    return false;
  }
  return true;
}

// Ids are whole numbers; entries without one get a private key so template overrides still apply.
std::string ObjectBuilder::IdKeyOf(const Json& entry, const std::string& place) {
  auto it = entry.find("id");
  if (it == entry.end()) return "";
  if (it->is_number_integer()) return std::to_string(it->get<std::int64_t>());
  Error(place + ": 'id' must be a whole number, found " + DescribeJson(*it));
  return "";
}

GameObject* ObjectBuilder::Create(const Json& entry, Transform* parent, const std::string& where) {
  if (!entry.is_object()) {
    Error((where.empty() ? std::string("an object entry") : where) + ": expected an object, found " + DescribeJson(entry));
    return nullptr;
  }
  std::string name = entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>() : "";
  std::string idKey = IdKeyOf(entry, ObjectPlace(name.empty() ? "GameObject" : name, ""));
  return entry.contains("template") ? CreateInstance(entry, parent, idKey) : CreatePlain(entry, parent, idKey);
}

GameObject* ObjectBuilder::CreatePlain(const Json& entry, Transform* parent, const std::string& idKey) {
  std::string name = entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>() : "GameObject";
  const std::string place = ObjectPlace(name, idKey);
  for (auto& [key, value] : entry.items())
    if (!IsOneOf(key, {"id", "name", "active", "tag", "layer", "components", "children"}))
      Error(place + ": unknown key '" + key + "'");

  // The placement component comes first: a UI object is made with its rectangle transform.
  const Json* list = nullptr;
  if (auto it = entry.find("components"); it != entry.end()) {
    if (it->is_array()) list = &*it;
    else Error(place + ", key 'components': expected an array, found " + DescribeJson(*it));
  }
  std::unique_ptr<Transform> placement;
  const TypeInfo* placementType = nullptr;
  const Json* placementEntry = nullptr;
  if (list)
    for (auto& c : *list) {
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) continue;
      const TypeInfo* t = types_.Find(c["type"].get<std::string>());
      if (!t || !t->isTransform) continue;
      placementEntry = &c;
      try {
        if (!t->makeComponent) throw std::runtime_error("the type is abstract");
        auto made = t->makeComponent();
        placement.reset(static_cast<Transform*>(made.release()));
        placementType = t;
      } catch (const std::exception& e) {
        Error(place + ", component " + t->name + ": can't be created (" + e.what() + "); the object gets a Transform");
      }
      break;
    }

  GameObject* go = placement ? GameObject::CreateWithTransform(name, scene_, std::move(placement), placementType->name)
                             : GameObject::Create(name, scene_);
  if (parent) go->transform()->SetParent(parent, false);
  Register(idKey, go, place);
  ApplyObjectKeys(go, entry, place, false);

  if (placementEntry && placementType) {
    const std::string cplace = place + ", component " + placementType->name;
    for (auto& [key, value] : placementEntry->items())
      if (!IsOneOf(key, {"id", "type", "fields"})) Error(cplace + ": unknown key '" + key + "'");
    Register(IdKeyOf(*placementEntry, cplace), go->transform(), cplace);
    if (auto f = placementEntry->find("fields"); f != placementEntry->end())
      fields_.push_back({go->transform(), placementType, &*f, file_ + ": " + cplace});
  }
  if (list) AddComponents(go, *list, place, placementEntry);
  if (auto it = entry.find("children"); it != entry.end()) AddChildren(go, *it);
  return go;
}

void ObjectBuilder::ApplyObjectKeys(GameObject* go, const Json& entry, const std::string& place, bool applyName) {
  auto bad = [&](const char* key, const char* expected, const Json& v) {
    Error(place + ", key '" + key + "': expected " + expected + ", found " + DescribeJson(v));
  };
  if (auto it = entry.find("name"); it != entry.end()) {
    if (!it->is_string()) bad("name", "a string", *it);
    else if (applyName) go->set_name(it->get<std::string>());
  }
  if (auto it = entry.find("tag"); it != entry.end()) {
    if (it->is_string()) go->tag = it->get<std::string>();
    else bad("tag", "a string", *it);
  }
  if (auto it = entry.find("layer"); it != entry.end()) {
    if (it->is_number_integer()) go->layer = it->get<int>();
    else bad("layer", "a whole number", *it);
  }
  if (auto it = entry.find("active"); it != entry.end()) {
    if (it->is_boolean()) go->SetActive(it->get<bool>());
    else bad("active", "true or false", *it);
  }
}

void ObjectBuilder::AddComponents(GameObject* go, const Json& list, const std::string& objPlace, const Json* used) {
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& c = list[i];
    if (&c == used) continue;
    const std::string at = objPlace + ", components[" + std::to_string(i) + "]";
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
      Error(at + ": expected {\"type\": \"<component type>\", \"fields\": {...}}");
      continue;
    }
    const std::string typeName = c["type"].get<std::string>();
    const std::string place = objPlace + ", component " + typeName;
    for (auto& [key, value] : c.items())
      if (!IsOneOf(key, {"id", "type", "enabled", "fields"})) Error(place + ": unknown key '" + key + "'");
    const TypeInfo* t = types_.Find(typeName);
    if (!t) {
      Error(place + ": unknown component type '" + typeName + "'; the object goes without it");
      continue;
    }
    if (t->kind != TypeKind::Component) {
      Error(place + ": '" + typeName + "' is not a component type");
      continue;
    }
    if (t->isTransform) {
      Error(place + ": an object has one transform, made with the object; this one is ignored");
      continue;
    }
    if (!t->addTo) {
      Error(place + ": component type '" + typeName + "' is abstract and can't be created");
      continue;
    }
    Component* comp = nullptr;
    try {
      comp = t->addTo(go);
    } catch (const std::exception& e) {
      Error(place + ": creation failed: " + e.what());
      continue;
    }
    std::string id = IdKeyOf(c, place);
    Register(id, comp, place);
    if (auto e = c.find("enabled"); e != c.end()) {
      if (e->is_boolean()) comp->set_enabled(e->get<bool>());
      else Error(place + ", key 'enabled': expected true or false, found " + DescribeJson(*e));
    }
    if (auto f = c.find("fields"); f != c.end()) fields_.push_back({comp, t, &*f, file_ + ": " + place});
  }
}

void ObjectBuilder::AddChildren(GameObject* go, const Json& list) {
  if (!list.is_array()) {
    Error(ObjectPlace(go->name(), "") + ", key 'children': expected an array, found " + DescribeJson(list));
    return;
  }
  for (size_t i = 0; i < list.size(); ++i)
    Create(list[i], go->transform(), ObjectPlace(go->name(), "") + ", children[" + std::to_string(i) + "]");
}

GameObject* ObjectBuilder::CreateInstance(const Json& entry, Transform* parent, const std::string& idKey) {
  const Json& tj = entry["template"];
  std::string shownName = entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>() : "";
  std::string place = ObjectPlace(shownName.empty() ? "?" : shownName, idKey);
  for (auto& [key, value] : entry.items())
    if (!IsOneOf(key, {"id", "name", "active", "tag", "layer", "components", "children", "template", "overrides"}))
      Error(place + ": unknown key '" + key + "'");
  if (!tj.is_string() || tj.get<std::string>().empty()) {
    Error(place + ", key 'template': expected a template path, found " + DescribeJson(tj));
    return nullptr;
  }
  const std::string path = tj.get<std::string>();
  if (std::find(templates_.begin(), templates_.end(), path) != templates_.end()) {
    Error(place + ": template '" + path + "' contains itself; the instance is left out");
    return nullptr;
  }
  auto tpl = Resources::LoadTemplate(path);
  if (!tpl || !tpl->document) {
    Error(place + ": template '" + path + "' " +
          (Resources::Exists(path) ? "couldn't be loaded" : "not found (resources/" + path + ".prefab.json)") +
          "; the instance is left out");
    return nullptr;
  }
  held_.push_back(tpl);

  std::vector<std::string> inner = templates_;
  inner.push_back(path);
  ObjectBuilder sub(types_, tpl->file, scene_, std::move(inner));
  GameObject* root = sub.Create(*tpl->document, parent);
  if (!root) return nullptr;
  sub.Fill();

  std::string key = idKey.empty() ? "#" + std::to_string(++anonymous_) : idKey;
  if (shownName.empty()) shownName = root->name();
  place = ObjectPlace(shownName, idKey);
  Register(key, root, place);
  for (auto& [k, o] : sub.ids()) ids_.emplace(key + "/" + k, o);
  ApplyObjectKeys(root, entry, place, true);

  if (auto it = entry.find("overrides"); it != entry.end()) {
    if (it->is_object()) overrides_.push_back({&*it, key + "/", place, path});
    else Error(place + ", key 'overrides': expected an object keyed by the template's ids, found " + DescribeJson(*it));
  }
  if (auto it = entry.find("components"); it != entry.end()) {
    if (it->is_array()) AddComponents(root, *it, place, nullptr);
    else Error(place + ", key 'components': expected an array, found " + DescribeJson(*it));
  }
  if (auto it = entry.find("children"); it != entry.end()) AddChildren(root, *it);
  return root;
}

void ObjectBuilder::Fill() {
  ReadContext ctx(types_, "", Resolver());
  for (auto& p : fields_) {
    ctx.set_place(p.place);
    types_.ReadFields(*p.type, p.type->fromObject(p.component), *p.fields, ctx);
  }
  fields_.clear();
  auto overrides = std::move(overrides_);
  overrides_.clear();
  for (auto& p : overrides)
    for (auto& [key, value] : p.overrides->items()) ApplyOverride(p, key, value);
}

void ObjectBuilder::ApplyOverride(const PendingOverrides& p, const std::string& key, const Json& value) {
  const std::string at = p.place + ", override '" + key + "'";
  Object* target = Find(p.prefix + key);
  if (!target) {
    Error(at + ": template '" + p.templatePath + "' has no object or component with id " + key);
    return;
  }
  if (!value.is_object()) {
    Error(at + ": expected an object, found " + DescribeJson(value));
    return;
  }
  const std::string shownId = p.prefix.substr(0, 1) == "#" ? key : p.prefix + key;
  if (auto* go = dynamic_cast<GameObject*>(target)) {
    const std::string place = ObjectPlace(go->name(), shownId);
    for (auto& [k, v] : value.items())
      if (!IsOneOf(k, {"name", "active", "tag", "layer"})) Error(place + ": unknown override key '" + k + "'");
    ApplyObjectKeys(go, value, place, true);
    return;
  }
  auto* comp = static_cast<Component*>(target);
  const TypeInfo* t = types_.TypeOf(*comp);
  const std::string place = ObjectPlace(comp->gameObject()->name(), shownId) + ", component " + comp->typeName();
  for (auto& [k, v] : value.items())
    if (!IsOneOf(k, {"enabled", "fields"})) Error(place + ": unknown override key '" + k + "'");
  if (auto e = value.find("enabled"); e != value.end()) {
    if (e->is_boolean()) comp->set_enabled(e->get<bool>());
    else Error(place + ", key 'enabled': expected true or false, found " + DescribeJson(*e));
  }
  if (auto f = value.find("fields"); f != value.end() && t) {
    ReadContext ctx(types_, file_ + ": " + place, Resolver());
    types_.ReadFields(*t, t->fromObject(comp), *f, ctx);
  }
}

}  // namespace engine
