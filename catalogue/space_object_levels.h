#pragma once
// The five levels of the catalogue, top to bottom. They differ only in the declared classes of their
// parent and children fields; every link is authored on its own asset and nothing checks that parents
// and children agree. Views tell a level by the object's class, never by its depth.
//
//   auto sun = std::make_shared<StarSpaceObject>();
//   sun->childrensObjs = {earth};        // PlanetSpaceObject children only
//   earth->rootObject = sun;             // the link up is set separately
//   if (std::dynamic_pointer_cast<StarsSystemSpaceObject>(obj)) ...   // "is this a star system?"
#include <memory>

#include "catalogue/abstract_space_object.h"
#include "catalogue/space_object_array.h"

class ConstellationSpaceObject;
class StarsSystemSpaceObject;
class StarSpaceObject;
class PlanetSpaceObject;
class SatelliteSpaceObject;

class ConstellationSpaceObject : public AbstractSpaceObject {
 public:
  std::shared_ptr<AbstractSpaceObject> abstractSpace;  // any class, or none at the top
  SpaceObjectArray<StarsSystemSpaceObject> childrensObjs;

  std::shared_ptr<AbstractSpaceObject> GetRootSpaceObject() const override;
  const SpaceObjectList& GetChildrens() const override;
  int GetChildrenCount() const override;
};

class StarsSystemSpaceObject : public AbstractSpaceObject {
 public:
  std::shared_ptr<ConstellationSpaceObject> rootObject;
  SpaceObjectArray<StarSpaceObject> childrensObjs;

  std::shared_ptr<AbstractSpaceObject> GetRootSpaceObject() const override;
  const SpaceObjectList& GetChildrens() const override;
  int GetChildrenCount() const override;
};

class StarSpaceObject : public AbstractSpaceObject {
 public:
  std::shared_ptr<StarsSystemSpaceObject> rootObject;
  SpaceObjectArray<PlanetSpaceObject> childrensObjs;

  std::shared_ptr<AbstractSpaceObject> GetRootSpaceObject() const override;
  const SpaceObjectList& GetChildrens() const override;
  int GetChildrenCount() const override;
};

class PlanetSpaceObject : public AbstractSpaceObject {
 public:
  std::shared_ptr<StarSpaceObject> rootObject;
  SpaceObjectArray<SatelliteSpaceObject> childrensObjs;

  std::shared_ptr<AbstractSpaceObject> GetRootSpaceObject() const override;
  const SpaceObjectList& GetChildrens() const override;
  int GetChildrenCount() const override;
};

class SatelliteSpaceObject : public AbstractSpaceObject {
 public:
  std::shared_ptr<PlanetSpaceObject> rootObject;
  SpaceObjectArray<StarsSystemSpaceObject> childrensObjs;  // a satellite's children are star systems

  std::shared_ptr<AbstractSpaceObject> GetRootSpaceObject() const override;
  const SpaceObjectList& GetChildrens() const override;
  int GetChildrenCount() const override;
};
