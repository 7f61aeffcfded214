/*
 * Compares run-time classes with typeid, which reads through the pointers, so a null object and
 * records without data are ruled out first.
 */
#include "catalogue/record_lookup.h"

#include <typeinfo>

std::string FindLocalizeKey(const std::vector<SpaceObjLocalizeContainer>& records, const AbstractSpaceObject* object) {
  if (!object) return "";
  for (const auto& r : records)
    if (r.data && typeid(*r.data) == typeid(*object)) return r.GetLocalizeKey();
  return "";
}
