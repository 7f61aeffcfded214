#pragma once
// A node of the read-only catalogue of space objects: constellation, star system, star, planet, satellite
// (space_object_levels.h). One shared data asset per object. Names and descriptions are localization
// keys; records and views are matched to an object by its id (exact, case-sensitive).
//
//   auto planet = engine::Resources::Load<AbstractSpaceObject>("catalogue/objects/earth");
//   caption->text = Localizator::GetString(planet->GetName());
//   for (auto& moon : planet->GetChildrens()) ...          // one level down
//   if (!planet->GetRootSpaceObject()) ...                  // at the top: above it is the universe
#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/ui/sprite.h"

class AbstractSpaceObject;
using SpaceObjectList = std::vector<std::shared_ptr<AbstractSpaceObject>>;

class AbstractSpaceObject : public engine::Asset {
 public:
  std::string id;
  std::string nameKey;      // localization key of the name
  std::string infoKey;      // ... of the short description
  std::string moreInfoKey;  // ... of the longer description
  std::shared_ptr<engine::Sprite> icon;  // may be absent

  virtual const std::string& GetId() const { return id; }
  virtual const std::string& GetName() const { return nameKey; }
  virtual std::shared_ptr<engine::Sprite> GetIcon() const { return icon; }
  virtual const std::string& GetInfo() const { return infoKey; }
  virtual const std::string& GetMoreInfo() const { return moreInfoKey; }

  // The parent, one level up ("root" never means the top of the tree); nullptr at the top.
  virtual std::shared_ptr<AbstractSpaceObject> GetRootSpaceObject() const = 0;
  // The children array itself (not a copy); empty for an object without children.
  virtual const SpaceObjectList& GetChildrens() const = 0;
  virtual int GetChildrenCount() const = 0;
};
