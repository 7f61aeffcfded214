#pragma once
// A window of a scene: its identifier and the template its instance is made from. Window assets live in
// the scene's LoadWindowInspector list or under the resources folder "WindowAssets/<id>".
#include <string>

#include "engine/content/asset.h"
#include "engine/content/template_ref.h"

class WindowAsset : public engine::Asset {
 public:
  engine::TemplateRef window;  // a template whose root carries a Window
  std::string id;              // unique within a scene

  const std::string& Id() const { return id; }
};
