#include "engine/backends/tap_targets.h"

#include "engine/core/application.h"
#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

std::string_view Trimmed(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// What a person reads on the caption: the runs without their tags.
std::string Shown(const Text& t) {
  std::string out;
  for (const TextRun& run : t.Runs()) out += run.text;
  return std::string(Trimmed(out));
}

bool OnScreen(Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x < float(Screen::width()) && p.y < float(Screen::height()); }

// The control a caption belongs to, when a tap on it would use the control.
Selectable* UsableControlOf(const Text& caption) {
  GameObject* go = caption.gameObject();
  if (CanvasGroup::AlphaAt(go) <= 0) return nullptr;
  Selectable* control = go->GetComponentInParent<Selectable>();
  if (!control || !control->isActiveAndEnabled() || !control->IsInteractable()) return nullptr;
  if (!CanvasGroup::BlocksRaycastsAt(control->gameObject())) return nullptr;
  return control;
}

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

}  // namespace

std::optional<ControlHit> FindControlShowingText(std::string_view text, std::string* why) {
  const std::string_view wanted = Trimmed(text);
  if (UiSystem* ui = Runtime::Current().FindService<UiSystem>()) {
    ui->UpdateCanvases();
    const auto& drawn = ui->drawList();
    // Last drawn is on top.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
      auto* caption = dynamic_cast<Text*>(*it);
      if (!caption || !caption->isActiveAndEnabled() || Shown(*caption) != wanted) continue;
      Selectable* control = UsableControlOf(*caption);
      RectTransform* rect = control ? AsRect(control->gameObject()) : nullptr;
      if (!rect) continue;
      Vec2 centre = rect->WorldRect().center();
      if (OnScreen(centre)) return ControlHit{control, centre};
    }
  }
  if (why) *why = "no interactable control shows the text " + Quoted(wanted);
  return std::nullopt;
}

std::optional<Vec2> FindObjectOnScreen(const std::string& name, std::string* why) {
  auto miss = [why](std::string reason) {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  GameObject* go = GameObject::Find(name);
  if (!go) return miss("no active object is named " + Quoted(name));
  Camera* camera = Camera::main();
  if (!camera) return miss("no main camera (an enabled camera tagged MainCamera) to see " + Quoted(name));
  Renderer* renderer = go->GetComponent<Renderer>();
  Vec3 world = renderer ? renderer->bounds().center : go->transform()->position();
  Vec3 screen = camera->WorldToScreenPoint(world);
  if (screen.z <= 0) return miss("the object " + Quoted(name) + " is behind the camera");
  Vec2 p(screen.x, screen.y);
  if (!OnScreen(p)) {
    // Told in the script's top-left pixels.
    const int x = int(p.x), y = Screen::height() - 1 - int(p.y);
    return miss("the object " + Quoted(name) + " is off the screen, at " + std::to_string(x) + " " + std::to_string(y));
  }
  return p;
}

}  // namespace engine
