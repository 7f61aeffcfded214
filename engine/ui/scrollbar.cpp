#include "engine/ui/scrollbar.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::Set(float v, bool notify) {
  v = std::clamp(v, 0.0f, 1.0f);
  if (numberOfSteps > 1) v = std::round(v * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
  if (v == value) return;
  value = v;
  UpdateVisuals();
  if (notify) onValueChanged.Raise(value);
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Scrollbar::Update() {
  Selectable::Update();
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  RectTransform* h = handleRect.get();
  if (!h) return;
  int a = axis();
  float s = std::clamp(size, 0.0f, 1.0f);
  float start = value * (1 - s);
  Vec2 mn = h->anchorMin, mx = h->anchorMax;
  mn[a] = reversed() ? 1 - start - s : start;
  mx[a] = reversed() ? 1 - start : start + s;
  h->anchorMin = mn;
  h->anchorMax = mx;
}

void Scrollbar::MoveTo(Vec2 screen, float grab) {
  RectTransform* h = handleRect.get();
  RectTransform* track = h ? h->parentRect() : nullptr;
  Vec2 local;
  if (!track || !track->ScreenPointToLocal(screen, &local)) return;
  Rect r = track->rect();
  int a = axis();
  float len = r.size()[a];
  float s = std::clamp(size, 0.0f, 1.0f);
  if (len <= 0 || s >= 1) return;
  float centre = (local[a] - r.min()[a]) / len - grab;
  float v = (centre - s * 0.5f) / (1 - s);
  SetValue(reversed() ? 1 - v : v);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (e.button != PointerButton::Left || !IsInteractable()) return;
  RectTransform* h = handleRect.get();
  RectTransform* track = h ? h->parentRect() : nullptr;
  Vec2 local, inHandle;
  grabOffset_ = 0;
  if (!track || !track->ScreenPointToLocal(e.position, &local)) return;
  // Pressing the handle keeps the point taken under the pointer; pressing the track jumps there.
  if (h->ScreenPointToLocal(e.position, &inHandle) && h->rect().Contains(inHandle)) {
    float len = track->rect().size()[axis()];
    Vec2 c = h->rect().center();
    grabOffset_ = len > 0 ? (inHandle[axis()] - c[axis()]) / len : 0;
    return;
  }
  MoveTo(e.position, 0);
}

void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (e.button != PointerButton::Left || !IsInteractable()) return;
  MoveTo(e.position, grabOffset_);
}

}  // namespace engine
