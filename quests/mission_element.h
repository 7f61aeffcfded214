#pragma once
// One body a quest is played with: its localized name, its button picture, its 3D model (ordering
// quests), its button template and its parameters. A shared, read-only data asset.
//
//   auto earth = engine::Resources::Load<MissionElement>("Quests/Elements/earth");
//   int d = earth->GetParamValue(TypeParameter::Diameter);   // -1 and an error line when absent
#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/template_ref.h"
#include "engine/ui/sprite.h"
#include "quests/parameter.h"

class MissionElement : public engine::Asset {
 public:
  std::string nameKey;
  std::shared_ptr<engine::Sprite> icon;
  engine::TemplateRef model;
  engine::TemplateRef btnPrefab;
  std::vector<Parameter> allParameters;

  const std::string& GetNameKey() const { return nameKey; }
  const std::shared_ptr<engine::Sprite>& GetIcon() const { return icon; }
  const engine::TemplateRef& GetModel() const { return model; }
  const engine::TemplateRef& GetBtnPrefab() const { return btnPrefab; }

  // The value of the first parameter of that kind; -1 (and an error line) when the element has none.
  int32_t GetParamValue(TypeParameter type) const;
  // Whether the element carries a parameter of that kind, without logging (content checks).
  bool HasParam(TypeParameter type) const;
};
