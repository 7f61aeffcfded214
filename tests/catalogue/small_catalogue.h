#pragma once
// A hand-built piece of the catalogue: a constellation over a star system, its star, two planets and
// their moons. Parents and children hold each other, so the links are cut when the fixture goes.
#include <memory>
#include <string>

#include "catalogue/space_object_levels.h"

template <class T>
std::shared_ptr<T> MakeObject(const std::string& id) {
  auto o = std::make_shared<T>();
  o->id = id;
  o->nameKey = "obj_" + id + "_name";
  return o;
}

struct SmallCatalogue {
  std::shared_ptr<ConstellationSpaceObject> lyra = MakeObject<ConstellationSpaceObject>("lyra");
  std::shared_ptr<StarsSystemSpaceObject> system = MakeObject<StarsSystemSpaceObject>("solar_system");
  std::shared_ptr<StarSpaceObject> sun = MakeObject<StarSpaceObject>("sun");
  std::shared_ptr<PlanetSpaceObject> earth = MakeObject<PlanetSpaceObject>("earth");
  std::shared_ptr<PlanetSpaceObject> mercury = MakeObject<PlanetSpaceObject>("mercury");
  std::shared_ptr<SatelliteSpaceObject> moon = MakeObject<SatelliteSpaceObject>("moon");

  SmallCatalogue() {
    lyra->childrensObjs = {system};
    system->rootObject = lyra;
    system->childrensObjs = {sun};
    sun->rootObject = system;
    sun->childrensObjs = {mercury, earth};
    mercury->rootObject = sun;
    earth->rootObject = sun;
    earth->childrensObjs = {moon};
    moon->rootObject = earth;
  }
  ~SmallCatalogue() {
    lyra->childrensObjs.Clear();
    system->childrensObjs.Clear();
    sun->childrensObjs.Clear();
    earth->childrensObjs.Clear();
    moon->childrensObjs.Clear();
  }
};
