#include "ui/panels_window.h"

#include "engine/content/instantiate.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace {

void RemoveClone(engine::GameObject* go) {
  std::string name = go->name();
  const std::string clone = "(Clone)";
  for (auto at = name.find(clone); at != std::string::npos; at = name.find(clone)) name.erase(at, clone.size());
  go->set_name(name);
}

}  // namespace

void PanelsWindow::Start() {
  _panelsAgregator = engine::FindObjectOfType<PanelsAgregator>();
  _window = GetComponent<Window>();
  if (!_panelsAgregator || !_window) {
    engine::Debug::LogError(std::string("PanelsWindow on '") + gameObject()->name() + "': " +
                            (!_panelsAgregator ? "the scene has no PanelsAgregator." : "its object has no Window."));
    engine::Destroy(this);
    return;
  }
  started_ = true;
  PlacePanels();
  _window->ChangeFocusHandler.Add(this, &PanelsWindow::OnFocusChanged);
}

void PanelsWindow::OnDisable() {
  // Panels cannot move into a window that is being destroyed: they would go with it unannounced.
  if (!started_ || gameObject()->destroyPending()) return;
  PlacePanels();
}

void PanelsWindow::OnDestroy() {
  if (Window* w = _window.get()) w->ChangeFocusHandler.Remove(this, &PanelsWindow::OnFocusChanged);
}

engine::GameObject* PanelsWindow::PanelFor(const engine::TemplateRef& tpl) {
  if (engine::GameObject* pooled = _panelsAgregator->Find(tpl.name())) return pooled;
  engine::GameObject* copy = engine::Instantiate(tpl);
  if (!copy) {
    engine::Debug::LogError("PanelsWindow on '" + gameObject()->name() + "': the panel template '" + tpl.name() +
                            "' could not be instantiated.");
    return nullptr;
  }
  RemoveClone(copy);
  return copy;
}

void PanelsWindow::PlacePanels() {
  if (!_panelsAgregator || !_window) return;
  for (const engine::TemplateRef& tpl : prefabs) {
    engine::GameObject* panel = PanelFor(tpl);
    if (!panel) continue;
    if (!_panelsAgregator->Contains(panel)) _panelsAgregator->PanelsPool.emplace_back(panel);
    panel->transform()->SetParent(transform(), false);
    panel->transform()->SetAsLastSibling();
    panel->SetActive(true);
    buttonsInPanel.clear();
    for (ButtonBaseBehaviour* b : panel->GetComponentsInChildren<ButtonBaseBehaviour>(true)) {
      b->CurrentWindow = _window;
      buttonsInPanel.emplace_back(b);
    }
  }
}
