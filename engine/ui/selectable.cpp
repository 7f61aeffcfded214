#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyState(true); }
void Selectable::Update() { ApplyState(false); }

void Selectable::OnDisable() {
  pointerDown_ = false;
  pointerInside_ = false;
  if (Graphic* g = targetGraphic.get()) g->tintColor = Color::White();
  appliedOnce_ = false;
}

void Selectable::ApplyState(bool force) {
  SelectionState s = currentSelectionState();
  if (!force && appliedOnce_ && s == applied_) return;
  applied_ = s;
  appliedOnce_ = true;
  Graphic* g = targetGraphic.get();
  if (!g || transition != Transition::ColorTint) return;
  Color c = colors.normalColor;
  switch (s) {
    case SelectionState::Normal: c = colors.normalColor; break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Selected: c = colors.selectedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
  }
  float m = colors.colorMultiplier;
  g->tintColor = {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  if (IsInteractable()) Select();
  pointerDown_ = true;
  ApplyState(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  pointerDown_ = false;
  ApplyState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  ApplyState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  ApplyState(false);
}

void Selectable::OnSelect() {
  hasSelection_ = true;
  ApplyState(false);
}

void Selectable::OnDeselect() {
  hasSelection_ = false;
  ApplyState(false);
}

}  // namespace engine
