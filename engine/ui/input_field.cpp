#include "engine/ui/input_field.h"

#include <cctype>

#include "engine/core/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text_measure.h"

namespace engine {

namespace {

// Splits UTF-8 text into code points.
std::vector<std::string> CodePoints(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

bool AnyKeyDown(std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (Input::GetKeyDown(n)) return true;
  return false;
}

}  // namespace

void InputField::OnEnable() {
  Selectable::OnEnable();
  RefreshDisplay();
}

void InputField::OnDisable() {
  if (focused_) DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::SetText(const std::string& t) { Set(t, true); }
void InputField::SetTextWithoutNotify(const std::string& t) { Set(t, false); }

void InputField::Set(std::string t, bool notify) {
  if (characterLimit > 0) {
    auto cps = CodePoints(t);
    if (int(cps.size()) > characterLimit) {
      t.clear();
      for (int i = 0; i < characterLimit; ++i) t += cps[i];
    }
  }
  if (t == text) return;
  text = std::move(t);
  RefreshDisplay();
  if (notify) onValueChanged.Raise(text);
}

void InputField::ActivateInputField() {
  if (readOnly || !IsInteractable() || !isActiveAndEnabled()) return;
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Raise(text);
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  ActivateInputField();
}

void InputField::OnDeselect() {
  DeactivateInputField();
  Selectable::OnDeselect();
}

bool InputField::Accepts(const std::string& cp) const {
  unsigned char c = cp[0];
  if (cp.size() == 1 && c < 0x20) return false;
  if (characterLimit > 0 && int(Utf8Length(text)) >= characterLimit) return false;
  switch (contentType) {
    case ContentType::IntegerNumber:
    case ContentType::Pin:
      return cp.size() == 1 && (std::isdigit(c) || (c == '-' && text.empty() && contentType != ContentType::Pin));
    case ContentType::DecimalNumber:
      return cp.size() == 1 && (std::isdigit(c) || (c == '-' && text.empty()) || (c == '.' && text.find('.') == std::string::npos));
    case ContentType::Alphanumeric: return cp.size() > 1 || std::isalnum(c);
    default: return true;
  }
}

void InputField::Backspace() {
  if (text.empty()) return;
  size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  Set(text.substr(0, i), true);
}

void InputField::Type(const std::string& typed) {
  for (const std::string& cp : CodePoints(typed)) {
    if (!focused_) return;
    if (cp == "\b" || cp == "\x7f") {
      Backspace();
    } else if (cp == "\n" || cp == "\r") {
      if (lineType == LineType::MultiLineNewline) {
        if (characterLimit <= 0 || int(Utf8Length(text)) < characterLimit) Set(text + "\n", true);
      } else {
        // Ends the editing; the selection goes with it.
        DeactivateInputField();
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
          es->SetSelectedGameObject(nullptr);
      }
    } else if (Accepts(cp)) {
      Set(text + cp, true);
    }
  }
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  if (AnyKeyDown({"escape", "Escape"})) {
    DeactivateInputField();
    return;
  }
  if (AnyKeyDown({"backspace", "Backspace"})) Backspace();
  Type(Input::inputString());
  if (focused_ && AnyKeyDown({"return", "Return", "enter", "Enter", "keypad enter"})) Type("\n");
}

void InputField::LateUpdate() { RefreshDisplay(); }

void InputField::RefreshDisplay() {
  if (Text* t = textComponent.get()) {
    if (contentType == ContentType::Password || contentType == ContentType::Pin) {
      std::string masked;
      for (size_t i = 0, n = Utf8Length(text); i < n; ++i) masked += asteriskChar;
      t->text = masked;
    } else {
      t->text = text;
    }
    t->supportRichText = false;
  }
  if (Graphic* p = placeholder.get()) p->set_enabled(text.empty());
}

}  // namespace engine
