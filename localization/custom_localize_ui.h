#pragma once
// Shows the string-table text of one key on a text control, re-read on every enable and after every
// Localizator::Init; an entry of localizeContainers for the key may substitute a region-specific text.
//
//   auto* c = go->AddComponent<CustomLocalizeUI>();   // add while the object is inactive to set fields first
//   c->key = "Play"; c->text = caption;
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "localization/localize_container.h"

class CustomLocalizeUI : public engine::Component {
 public:
  CustomLocalizeUI() { wantsUpdate = false; }

  std::string key;
  bool isUpper = false;
  engine::Ref<engine::Text> text;  // when unset, the text control on the same object
  std::vector<LocalizeContainer> localizeContainers;
  LocalizeContainer* container = nullptr;  // the entry for `key` at the last GetLocalize

  void OnEnable() override;
  void OnDisable() override;

  void Init();
  std::string GetLocalize();

 private:
  engine::Text* Control();
};
