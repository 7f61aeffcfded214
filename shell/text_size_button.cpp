#include "shell/text_size_button.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "localization/localizator.h"
#include "shell/settings.h"

void TextSizeButton::Awake() {
  AbstractButtonView::Awake();
  if (!label) label = gameObject()->GetComponentInChildren<engine::Text>();
}

void TextSizeButton::OnEnable() { ShowSize(); }

void TextSizeButton::OnButtonClicked() {
  Settings::SetTextSize(Settings::NextTextSize(Settings::textSize));
  ShowSize();
}

void TextSizeButton::ShowSize() {
  if (!label) return;
  // A narrow no-break space keeps the number and its sign together.
  label->text = Localizator::GetString("Text size") + ": " + std::to_string(Settings::textSize) + "\u202F%";
}
