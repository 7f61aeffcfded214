#include "localization/custom_localize_ui.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text_case.h"
#include "localization/localizator.h"

void CustomLocalizeUI::OnEnable() {
  if (engine::Text* t = Control()) t->text = "";
  Localizator::onInitedEvent.Add(this, &CustomLocalizeUI::Init);
  if (Localizator::isInited) Init();
}

void CustomLocalizeUI::OnDisable() { Localizator::onInitedEvent.Remove(this, &CustomLocalizeUI::Init); }

void CustomLocalizeUI::Init() {
  engine::Text* t = Control();
  if (!t) {
    engine::Debug::LogError("CustomLocalizeUI: no Text control for key '" + key + "' on '" + gameObject()->name() + "'");
    return;
  }
  std::string s = GetLocalize();
  t->text = isUpper ? engine::TextToUpper(s) : s;
}

std::string CustomLocalizeUI::GetLocalize() {
  container = nullptr;
  for (LocalizeContainer& c : localizeContainers)
    if (c.localizeKey == key) {
      container = &c;
      break;
    }
  // The device's own language decides here, not the current language of the tables.
  if (container && container->IsRegion() && engine::Application::systemLanguage() == engine::SystemLanguage::English)
    return container->GetLocalize();
  return Localizator::GetString(key);
}

engine::Text* CustomLocalizeUI::Control() {
  if (!text) text = GetComponent<engine::Text>();
  return text.get();
}
