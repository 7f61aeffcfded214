#pragma once
// Makes one copy of a template in the current scene, the first time any CreateObject with a template is
// created in the whole run (a scene loaded again creates nothing more).
#include "engine/content/template_ref.h"
#include "engine/core/component.h"

class CreateObject : public engine::Component {
 public:
  CreateObject() { wantsUpdate = false; }

  engine::TemplateRef prefab;

  inline static bool isFirstSceneOpening = true;

  void Awake() override;

  static void ResetForTests() { isFirstSceneOpening = true; }
};
