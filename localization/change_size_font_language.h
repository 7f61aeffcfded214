#pragma once
// Picks the font size and best fit of the text control on its object for the current language, on
// every enable. No entry for the language leaves the control as designed.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "localization/size_fonts_container.h"

class ChangeSizeFontLanguage : public engine::Component {
 public:
  ChangeSizeFontLanguage() { wantsUpdate = false; }

  std::vector<SizeFontsContainer> sizeFontsContainers;  // the first entry holding the language wins
  engine::Ref<engine::Text> text;                       // found when enabled

  void OnEnable() override;
};
