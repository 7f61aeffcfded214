#include "localization/change_size_font_language.h"

#include "localization/localizator.h"

void ChangeSizeFontLanguage::OnEnable() {
  text = GetComponent<engine::Text>();
  if (!text) return;
  for (const SizeFontsContainer& c : sizeFontsContainers)
    if (c.IsContains(Localizator::defaultLanguage)) {
      text->fontSize = c.GetSize();
      text->resizeTextForBestFit = c.GetBestFit();
      if (text->resizeTextForBestFit) {  // limits stay as designed when best fit is off
        text->resizeTextMinSize = c.GetMinBestFitSize();
        text->resizeTextMaxSize = c.GetMaxBestFitSize();
      }
      return;
    }
}
