#pragma once
// Finding the record of an object in a list: the first record whose object has the same id (exact,
// case-sensitive). A record that names no object matches nothing. With no match the caller treats the
// object as having no such data.
//
//   const SolarSystemInfoContainer* rec = FindRecord(allSpaceObjectInfoContainers, selected.get());
//   if (!rec) { HideParameters(); return; }
//   std::string caption = FindLocalizeKey(allChildrensType, current.get());   // "" when no class matches
#include <string>
#include <vector>

#include "catalogue/abstract_space_object.h"
#include "catalogue/space_obj_localize_container.h"

// Records that name their object through a RecordObject(const R&) overload beside their declaration.
template <class R>
const R* FindRecordById(const std::vector<R>& records, const std::string& id) {
  for (const R& r : records) {
    const AbstractSpaceObject* named = RecordObject(r);
    if (named && named->GetId() == id) return &r;
  }
  return nullptr;
}

// nullptr also for an empty object.
template <class R>
const R* FindRecord(const std::vector<R>& records, const AbstractSpaceObject* object) {
  return object ? FindRecordById(records, object->GetId()) : nullptr;
}

// The caption key of the first record whose example has exactly the class of `object`; "" for none or
// for an empty object.
std::string FindLocalizeKey(const std::vector<SpaceObjLocalizeContainer>& records, const AbstractSpaceObject* object);
