#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::ClampValue(float v) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f)); }
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  v = ClampValue(v);
  if (v == value) return;
  value = v;
  UpdateVisuals();
  if (notify) onValueChanged.Raise(value);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  value = ClampValue(value);
  UpdateVisuals();
}

void Slider::Update() {
  Selectable::Update();
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  int a = axis();
  float n = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    Vec2 mn = fill->anchorMin, mx = fill->anchorMax;
    mn[a] = reversed() ? 1 - n : 0;
    mx[a] = reversed() ? 1 : n;
    fill->anchorMin = mn;
    fill->anchorMax = mx;
  }
  if (RectTransform* handle = handleRect.get()) {
    Vec2 mn = handle->anchorMin, mx = handle->anchorMax;
    mn[a] = mx[a] = reversed() ? 1 - n : n;
    handle->anchorMin = mn;
    handle->anchorMax = mx;
  }
}

void Slider::UpdateDrag(const PointerEventData& e) {
  // The handle (or the fill) moves within its parent: that rectangle maps the pointer to the value.
  RectTransform* track = nullptr;
  if (RectTransform* h = handleRect.get()) track = h->parentRect();
  if (!track)
    if (RectTransform* f = fillRect.get()) track = f->parentRect();
  if (!track) track = AsRect(transform());
  Vec2 local;
  if (!track || !track->ScreenPointToLocal(e.position, &local)) return;
  Rect r = track->rect();
  int a = axis();
  float size = r.size()[a];
  if (size <= 0) return;
  float n = std::clamp((local[a] - r.min()[a]) / size, 0.0f, 1.0f);
  SetNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (e.button != PointerButton::Left || !IsInteractable()) return;
  UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (e.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(e);
}

// Left/Right step a whole number, or a tenth of the range; the slider's direction decides which way is up.
bool Slider::OnMoveKey(int dx, int dy) {
  (void)dy;
  if (dx == 0 || direction == Direction::BottomToTop || direction == Direction::TopToBottom) return false;
  float step = wholeNumbers ? 1.0f : (maxValue - minValue) / 10;
  SetValue(value + (direction == Direction::RightToLeft ? -dx : dx) * step);
  return true;
}

}  // namespace engine
