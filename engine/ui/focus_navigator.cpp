#include "engine/ui/focus_navigator.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

bool AnyDown(std::initializer_list<const char*> names) {
  const InputState& in = Runtime::Current().input;
  for (const char* n : names)
    if (in.GetKeyDown(n)) return true;
  return false;
}

bool ShiftHeld() {
  const InputState& in = Runtime::Current().input;
  return in.GetKey("left shift") || in.GetKey("right shift");
}

Rect ScreenRect(const Selectable* s) {
  auto* rt = dynamic_cast<RectTransform*>(s->gameObject()->transform());
  return rt ? rt->WorldRect() : Rect{};
}

// The pointer at the control's centre reaches it: the topmost hit belongs to it (or to a graphic below
// it whose nearest control is it).
bool HitAtCentre(Selectable* s, Rect r) {
  Graphic* top = UiSystem::Current().RaycastTop(r.center());
  if (!top) return false;
  return top->gameObject()->GetComponentInParent<Selectable>() == s;
}

bool keyboardFocus = false;  // the focus was last moved by keys, so the frame shows

}  // namespace

std::vector<Selectable*> FocusNavigator::Reachable() {
  std::vector<Selectable*> out;
  std::vector<std::pair<Selectable*, Rect>> found;
  for (Graphic* g : UiSystem::Current().drawList()) {
    // A control is seen through its graphics: one drawn fully transparent (a hidden gesture area) shows
    // nothing a focus frame could point at.
    if (g->color.a <= 0) continue;
    auto* s = g->gameObject()->GetComponentInParent<Selectable>();
    if (!s || !s->isActiveAndEnabled() || !s->IsInteractable()) continue;
    if (std::any_of(found.begin(), found.end(), [s](auto& f) { return f.first == s; })) continue;
    if (!CanvasGroup::BlocksRaycastsAt(s->gameObject()) || CanvasGroup::AlphaAt(s->gameObject()) <= 0) continue;
    Rect r = ScreenRect(s);
    if (r.width <= 0 || r.height <= 0 || !HitAtCentre(s, r)) continue;
    found.emplace_back(s, r);
  }
  // Reading order in screen space (y grows upwards): controls whose centres lie within half the smaller
  // height of each other share a row.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    float ay = a.second.center().y, by = b.second.center().y;
    float tolerance = 0.5f * std::min(a.second.height, b.second.height);
    if (std::fabs(ay - by) > tolerance) return ay > by;
    return a.second.center().x < b.second.center().x;
  });
  for (auto& f : found) out.push_back(f.first);
  return out;
}

void FocusNavigator::Step(int by) {
  EventSystem* es = EventSystem::current();
  if (!es) return;
  std::vector<Selectable*> order = Reachable();
  if (order.empty()) return;
  GameObject* current = es->currentSelectedGameObject();
  auto it = std::find_if(order.begin(), order.end(), [current](Selectable* s) { return s->gameObject() == current; });
  int n = int(order.size());
  int next = it == order.end() ? (by > 0 ? 0 : n - 1) : ((int(it - order.begin()) + by) % n + n) % n;
  es->SetSelectedGameObject(order[size_t(next)]->gameObject());
  keyboardFocus = true;
}

bool FocusNavigator::Back() {
  // The draw list runs back to front: the first back button from its end that a tap could reach is the
  // one on top (the open window's, before the scene's).
  const auto& draw = UiSystem::Current().drawList();
  for (auto g = draw.rbegin(); g != draw.rend(); ++g) {
    auto* b = dynamic_cast<Button*>((*g)->gameObject()->GetComponentInParent<Selectable>());
    if (!b || !b->isBackButton || !b->isActiveAndEnabled() || !b->IsInteractable()) continue;
    if (!HitAtCentre(b, ScreenRect(b))) continue;
    b->Press();
    return true;
  }
  return false;
}

std::optional<Rect> FocusNavigator::FocusRect() {
  EventSystem* es = EventSystem::current();
  GameObject* go = es ? es->currentSelectedGameObject() : nullptr;
  auto* s = go ? go->GetComponent<Selectable>() : nullptr;
  if (!keyboardFocus || !s || !s->isActiveAndEnabled()) return std::nullopt;
  return ScreenRect(s);
}

void FocusNavigator::Process() {
  EventSystem* es = EventSystem::current();
  if (!es) return;
  GameObject* current = es->currentSelectedGameObject();
  auto* focused = current ? current->GetComponent<Selectable>() : nullptr;
  // A text field being edited keeps its keys (it ends editing on Escape itself).
  if (auto* field = dynamic_cast<InputField*>(focused); field && field->isFocused()) return;
  if (Runtime::Current().input.GetMouseButtonDown(0)) keyboardFocus = false;

  if (AnyDown({"tab"})) {
    Step(ShiftHeld() ? -1 : +1);
  } else if (AnyDown({"escape"})) {
    Back();
  } else if (AnyDown({"return", "keypad enter", "space"})) {
    if (focused && focused->IsInteractable()) focused->OnSubmit();
  } else {
    int dx = AnyDown({"right"}) - AnyDown({"left"});
    int dy = AnyDown({"up"}) - AnyDown({"down"});
    if (dx == 0 && dy == 0) return;
    if (focused && focused->OnMoveKey(dx, dy)) return;
    Step(dx > 0 || dy < 0 ? +1 : -1);
  }
}

}  // namespace engine
