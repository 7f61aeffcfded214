#pragma once
// An object that has a cut-open model in the scene: the models to swap, the point the cutaway turns to
// face (camera position + offsetRotation) and its localized title and description. Found by Id().
//
//   if (auto* c = FindRecord(cutawayDataContainers, obj.get())) c->GetCutawayModel()->SetActive(true);
#include <memory>
#include <string>

#include "catalogue/abstract_space_object.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

struct CutawayDataContainer {
  std::shared_ptr<AbstractSpaceObject> data;
  std::string titleKey;
  std::string descriptionKey;
  engine::Vec3 offsetRotation{0, 0, 0};
  engine::Ref<engine::GameObject> defaultModel;  // hidden while the cutaway is shown
  engine::Ref<engine::GameObject> cutawayModel;
  engine::Ref<engine::GameObject> layerLabels;  // none: the cutaway has no labels

  // The object's id; "" when the record names no object.
  std::string Id() const { return data ? data->GetId() : std::string(); }
  engine::Vec3 GetOffsetRotation() const { return offsetRotation; }
  const std::string& GetTitleKey() const { return titleKey; }
  const std::string& GetDescriptionKey() const { return descriptionKey; }
  engine::GameObject* GetDefaultModel() const { return defaultModel.get(); }
  engine::GameObject* GetCutawayModel() const { return cutawayModel.get(); }
  engine::GameObject* GetLayerLabels() const { return layerLabels.get(); }
};

inline const AbstractSpaceObject* RecordObject(const CutawayDataContainer& r) { return r.data.get(); }
