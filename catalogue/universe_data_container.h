#pragma once
// The scene element that represents one object in the universe view. Found by the object's id.
//
//   if (auto* c = FindRecord(allELements, obj.get())) engine::Instantiate(c->GetPrefabElement(), rootRect);
#include <memory>
#include <string>

#include "catalogue/abstract_space_object.h"
#include "engine/content/template_ref.h"

struct UniverseDataContainer {
  std::shared_ptr<AbstractSpaceObject> rootObj;
  engine::TemplateRef prefabElement;

  const std::shared_ptr<AbstractSpaceObject>& GetRoot() const { return rootObj; }
  // The object's id; "" when the record names no object.
  std::string GetId() const { return rootObj ? rootObj->GetId() : std::string(); }
  const engine::TemplateRef& GetPrefabElement() const { return prefabElement; }
};

inline const AbstractSpaceObject* RecordObject(const UniverseDataContainer& r) { return r.rootObj.get(); }
