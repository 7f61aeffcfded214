#include "engine/ui/toggle.h"

#include <algorithm>

namespace engine {

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group.get()) {
    g->Register(this);
    if (isOn) g->NotifyToggleOn(this, true);
  }
  ShowCheckMark();
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group.get()) g->Unregister(this);
  Selectable::OnDisable();
}

void Toggle::Update() {
  Selectable::Update();
  ShowCheckMark();
}

void Toggle::ShowCheckMark() {
  if (Graphic* g = graphic.get()) g->fadeAlpha = isOn ? 1.0f : 0.0f;
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (on == isOn) return;
  ToggleGroup* g = group.get();
  // The last toggle of a group that may not be switched off stays on.
  if (g && isActiveAndEnabled() && !on && !g->allowSwitchOff) {
    bool otherOn = false;
    for (Toggle* t : g->ActiveToggles()) otherOn = otherOn || t != this;
    if (!otherOn) return;
  }
  isOn = on;
  if (g && on && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
  ShowCheckMark();
  if (notify) onValueChanged.Raise(isOn);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn);
}

void ToggleGroup::Register(Toggle* t) {
  std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
  for (auto& r : toggles_)
    if (r.get() == t) return;
  toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
  std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
  auto list = toggles_;
  for (auto& r : list)
    if (Toggle* t = r.get(); t && t != on && t->isOn) {
      t->isOn = false;
      t->ShowCheckMark();
      if (notify) t->onValueChanged.Raise(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& r : toggles_)
    if (Toggle* t = r.get(); t && t->isOn) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  bool old = allowSwitchOff;
  allowSwitchOff = true;
  auto list = toggles_;
  for (auto& r : list)
    if (Toggle* t = r.get()) t->Set(false, notify);
  allowSwitchOff = old;
}

}  // namespace engine
