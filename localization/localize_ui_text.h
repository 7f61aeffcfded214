#pragma once
// Localises the bracketed keys written in the caption of the text control on its object, once, when
// the string tables are ready; then removes itself (later language changes do not reach the caption).
//
//   caption->text = "[Settings]";
//   go->AddComponent<LocalizeUIText>()->firstToUpper = true;   // "Settings" after the first frame
#include "engine/core/component.h"
#include "engine/ui/text.h"

class LocalizeUIText : public engine::Component {
 public:
  LocalizeUIText() { wantsUpdate = false; }

  bool upperText = false;
  bool firstToUpper = false;  // lower case, then the first character upper case
  engine::Ref<engine::Text> text;  // the text control on the same object, found at creation
  bool subscribed = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void MakeLocalized();
  void FormatText();

 private:
  bool localized_ = false;  // a later Init must not localise the caption twice before removal
};
