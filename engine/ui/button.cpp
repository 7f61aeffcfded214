#include "engine/ui/button.h"

namespace engine {

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Raise();
}

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  Press();
}

}  // namespace engine
