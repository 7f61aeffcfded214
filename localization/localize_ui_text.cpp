/*
 * Swaps a control's caption for its localised text, at most once per component. Start either
 * localises at once or subscribes and triggers the initialisation that calls back into
 * MakeLocalized.
 */
#include "localization/localize_ui_text.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text_case.h"
#include "localization/localizator.h"

void LocalizeUIText::Awake() { text = GetComponent<engine::Text>(); }

void LocalizeUIText::Start() {
  if (Localizator::isInited) {
    MakeLocalized();
    return;
  }
  // Subscribed before Init, because the event is raised inside that call.
  Localizator::onInitedEvent.Add(this, &LocalizeUIText::MakeLocalized);
  Localizator::Init();  // raises the event, which localises the caption now
  subscribed = true;
}

void LocalizeUIText::OnDestroy() {
  if (subscribed) Localizator::onInitedEvent.Remove(this, &LocalizeUIText::MakeLocalized);
}

void LocalizeUIText::MakeLocalized() {
  if (localized_) return;
  if (!Localizator::isInited) {
    if (!engine::Application::isEditor()) return;
    Localizator::Init();
  }
  // Leaves localized_ false, so a later call can still succeed.
  if (!text) {
    engine::Debug::LogError("LocalizeUIText: no Text control on '" + gameObject()->name() + "'");
    return;
  }
  localized_ = true;
  text->text = Localizator::Localize(text->text);
  FormatText();
  engine::Destroy(this);
}

void LocalizeUIText::FormatText() {
  if (!text) return;
  // With both flags set firstToUpper decides the result: "play now" becomes "PLAY NOW", then "Play
  // now".
  if (upperText) text->text = engine::TextToUpper(text->text);
  if (firstToUpper) text->text = engine::TextCapitalizeFirst(text->text);
}
