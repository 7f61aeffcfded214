#pragma once
// What the Solar System panels show for one object: its parameters in display order, and a second list
// (facts) that no panel reads. Stored by value in a component's list; found by the object's id
// (record_lookup.h).
//
//   if (auto* rec = FindRecord(allSpaceObjectInfoContainers, selected.get()))
//     for (auto& p : rec->GetParameters()) ...
#include <memory>
#include <string>
#include <vector>

#include "catalogue/abstract_space_object.h"
#include "catalogue/base_parameter.h"

using ParameterList = std::vector<std::shared_ptr<BaseParameter>>;

struct SolarSystemInfoContainer {
  std::shared_ptr<AbstractSpaceObject> objectData;
  ParameterList allParameters;
  ParameterList allFacts;

  // The object's id; "" when the record names no object.
  std::string GetId() const { return objectData ? objectData->GetId() : std::string(); }
  const std::shared_ptr<AbstractSpaceObject>& GetSpaceObject() const { return objectData; }
  // The object's longer description key; "" when the record names no object.
  std::string GetMoreInfoKey() const { return objectData ? objectData->GetMoreInfo() : std::string(); }
  const ParameterList& GetParameters() const { return allParameters; }
  const ParameterList& GetFacts() const { return allFacts; }
};

inline const AbstractSpaceObject* RecordObject(const SolarSystemInfoContainer& r) { return r.objectData.get(); }
