#pragma once
// The sun's light intensity to use while one object is selected; found by the object's id.
//
//   if (auto* e = FindRecord(allContainetrDatas, selected.get())) light->intensity = e->GetLightIntensive();
#include <memory>
#include <string>

#include "catalogue/abstract_space_object.h"

struct SunIntensiveContainer {
  std::shared_ptr<AbstractSpaceObject> data;
  float intensiveSunLight = 0;

  // The object's id; "" when the entry names no object.
  std::string GetId() const { return data ? data->GetId() : std::string(); }
  float GetLightIntensive() const { return intensiveSunLight; }
};

inline const AbstractSpaceObject* RecordObject(const SunIntensiveContainer& r) { return r.data.get(); }
