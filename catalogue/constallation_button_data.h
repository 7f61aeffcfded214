#pragma once
// One button of the constellation chooser: the constellation, the button template to create and its two
// pictures.
//
//   auto* go = engine::Instantiate(d.GetButtonPrefab(), rootRect);
#include <memory>

#include "catalogue/abstract_space_object.h"
#include "engine/content/template_ref.h"
#include "engine/ui/sprite.h"

struct ConstallationButtonData {
  std::shared_ptr<engine::Sprite> backGround;
  std::shared_ptr<engine::Sprite> icon;  // the constellation's figure
  engine::TemplateRef prefabButton;
  std::shared_ptr<AbstractSpaceObject> spaceObject;

  const std::shared_ptr<AbstractSpaceObject>& GetSpaceObject() const { return spaceObject; }
  const std::shared_ptr<engine::Sprite>& GetBackground() const { return backGround; }
  const std::shared_ptr<engine::Sprite>& GetIcon() const { return icon; }
  const engine::TemplateRef& GetButtonPrefab() const { return prefabButton; }
};

inline const AbstractSpaceObject* RecordObject(const ConstallationButtonData& r) { return r.spaceObject.get(); }
