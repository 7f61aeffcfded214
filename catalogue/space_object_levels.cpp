/*
 * Answers the same three questions for each level from its own typed fields: parent, children and
 * child count. The parent comes back as a shared handle of the base type, null when none is set.
 * The children come back as a reference into the object's own array, so it is valid only while the
 * object lives and shows later changes to that array.
 */
#include "catalogue/space_object_levels.h"

std::shared_ptr<AbstractSpaceObject> ConstellationSpaceObject::GetRootSpaceObject() const { return abstractSpace; }
const SpaceObjectList& ConstellationSpaceObject::GetChildrens() const { return childrensObjs.items(); }
int ConstellationSpaceObject::GetChildrenCount() const { return int(childrensObjs.size()); }

std::shared_ptr<AbstractSpaceObject> StarsSystemSpaceObject::GetRootSpaceObject() const { return rootObject; }
const SpaceObjectList& StarsSystemSpaceObject::GetChildrens() const { return childrensObjs.items(); }
int StarsSystemSpaceObject::GetChildrenCount() const { return int(childrensObjs.size()); }

std::shared_ptr<AbstractSpaceObject> StarSpaceObject::GetRootSpaceObject() const { return rootObject; }
const SpaceObjectList& StarSpaceObject::GetChildrens() const { return childrensObjs.items(); }
int StarSpaceObject::GetChildrenCount() const { return int(childrensObjs.size()); }

std::shared_ptr<AbstractSpaceObject> PlanetSpaceObject::GetRootSpaceObject() const { return rootObject; }
const SpaceObjectList& PlanetSpaceObject::GetChildrens() const { return childrensObjs.items(); }
int PlanetSpaceObject::GetChildrenCount() const { return int(childrensObjs.size()); }

// The declared types allow star systems below a satellite, so a walk down through GetChildrens
// cannot take this level as its end.
std::shared_ptr<AbstractSpaceObject> SatelliteSpaceObject::GetRootSpaceObject() const { return rootObject; }
const SpaceObjectList& SatelliteSpaceObject::GetChildrens() const { return childrensObjs.items(); }
int SatelliteSpaceObject::GetChildrenCount() const { return int(childrensObjs.size()); }
