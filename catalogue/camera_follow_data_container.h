#pragma once
// A camera target of the Solar System view: the body the camera follows and at what distance and height
// (scene units). nameObject is only a label for authors. Found by the object's id.
//
//   if (auto* t = FindRecord(allTargetObject, obj.get())) follow(t->GetTransform(), t->GetDistance());
#include <memory>
#include <string>

#include "catalogue/abstract_space_object.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

struct CameraFollowDataContainer {
  std::string nameObject;
  std::shared_ptr<AbstractSpaceObject> rootData;
  engine::Ref<engine::GameObject> targetObject;
  float distance = 0;
  float height = 0;

  // The object's id; "" when the record names no object.
  std::string GetId() const { return rootData ? rootData->GetId() : std::string(); }
  const std::shared_ptr<AbstractSpaceObject>& GetData() const { return rootData; }
  // The transform of targetObject; nullptr once that object is gone.
  engine::Transform* GetTransform() const { return targetObject ? targetObject->transform() : nullptr; }
  engine::GameObject* GetObject() const { return targetObject.get(); }
  float GetDistance() const { return distance; }
  float GetHeight() const { return height; }
};

inline const AbstractSpaceObject* RecordObject(const CameraFollowDataContainer& r) { return r.rootData.get(); }
