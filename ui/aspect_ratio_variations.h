#pragma once
// Of several alternative layouts of a panel, keeps active only the one designed for the aspect ratio
// (width ÷ height) closest to the screen's; chosen once, when the component starts.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

enum class Aspects {
  PortraitIPhone = 0, PortraitIpad = 1, PortraitIphoneX = 2,
  LandscapeIPhone = 3, LandscapeIpad = 4, LandscapeIphoneX = 5, Custom = 6
};

// The designed ratio of a member; Custom has none (its ratio is entered by hand), NaN here.
float AspectRatioOf(Aspects a);
const char* AspectsName(Aspects a);

struct AspectRatioConfig {
  engine::Ref<engine::GameObject> panel;  // the layout variant
  Aspects aspectEnum = Aspects::PortraitIPhone;
  float aspectRatio = 0.562f;

  // aspectRatio from the table, unless the member is Custom.
  void UpdateRatio();
};

class AspectRatioVariations : public engine::Component {
 public:
  AspectRatioVariations();

  std::vector<AspectRatioConfig> Configs;
  bool applyInEditMode = false;  // editor only

  void UpdateAspectRatio();
  // What editing a value does: recompute the ratios and report entries without a panel.
  void OnValidate();

  void Start() override;
};
