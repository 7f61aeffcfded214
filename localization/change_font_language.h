#pragma once
// Picks the font of the text control on its object for the current language, on every enable.
// No entry for the language leaves the font as designed.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "localization/fonts_container.h"

class ChangeFontLanguage : public engine::Component {
 public:
  ChangeFontLanguage() { wantsUpdate = false; }

  std::vector<FontsContainer> fontsContainers;  // the first entry holding the language wins
  engine::Ref<engine::Text> text;               // found when enabled

  void OnEnable() override;
};
