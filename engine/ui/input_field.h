#pragma once
// A one-line (or multi-line) text entry. Pressing it gives it the focus (it becomes the selected object);
// typed characters (Input::inputString) edit it; the return key (single line), pressing elsewhere or
// escape end the editing. onValueChanged follows every change, onEndEdit reports the text when editing ends.
//
//   field->characterLimit = 25;
//   field->onEndEdit.Add(this, &Search::Find);
//   field->SetText("");        // notifies onValueChanged when it changed
#include <string>

#include "engine/ui/bound_event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
 public:
  enum class ContentType { Standard = 0, Autocorrected = 1, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4,
                           Name = 5, EmailAddress = 6, Password = 7, Pin = 8, Custom = 9 };
  enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

  std::string text;  // write through SetText to notify
  int characterLimit = 0;  // code points; 0: no limit
  ContentType contentType = ContentType::Standard;
  LineType lineType = LineType::SingleLine;
  bool readOnly = false;
  std::string asteriskChar = "*";
  Ref<Text> textComponent;   // shows the text
  Ref<Graphic> placeholder;  // shown while the text is empty
  BoundEvent<std::string> onValueChanged;
  BoundEvent<std::string> onEndEdit;

  bool isFocused() const { return focused_; }
  void SetText(const std::string& t);
  void SetTextWithoutNotify(const std::string& t);
  void ActivateInputField();
  void DeactivateInputField();
  void OnSubmit() override { ActivateInputField(); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;
  void OnPointerClick(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;

 private:
  void Set(std::string t, bool notify);
  // The characters of `typed` that this field accepts at the end of the current text.
  bool Accepts(const std::string& cp) const;
  void Type(const std::string& typed);
  void Backspace();
  void RefreshDisplay();
  bool focused_ = false;
};

}  // namespace engine
