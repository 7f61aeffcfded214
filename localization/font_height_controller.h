#pragma once
// Sizes the caption of the text control on its object to a share of the screen height, once at creation.
//
//   go->AddComponent<FontHeightController>();   // with percentOfHeight 5 on a 1080 px screen: size 54
#include "engine/core/component.h"
#include "engine/ui/text.h"

class FontHeightController : public engine::Component {
 public:
  FontHeightController() { wantsUpdate = false; }  // the size is never recomputed

  float percentOfHeight = 0;
  engine::Ref<engine::Text> label;  // the text control on the same object, found at creation

  void Awake() override;
  // Font size = percentOfHeight × screen height / 100, truncated.
  void Initialisation();
};
