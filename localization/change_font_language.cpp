#include "localization/change_font_language.h"

#include "localization/localizator.h"

void ChangeFontLanguage::OnEnable() {
  text = GetComponent<engine::Text>();
  if (!text) return;
  for (const FontsContainer& c : fontsContainers)
    if (c.IsContains(Localizator::defaultLanguage)) {
      text->font = c.GetFont();
      return;
    }
}
