#include "ui/window_manager.h"

#include <algorithm>

#include "engine/content/instantiate.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "ui/load_window_inspector.h"
#include "ui/load_window_resource.h"

engine::Event<const std::string&> WindowAgregator::onSetWindowHandler;
engine::Event<const std::string&, bool> WindowAgregator::onSetWindowHandlerWithParam;
engine::Event<Window*> WindowAgregator::onAddWindowHandler;
engine::Event<Window*> WindowAgregator::onRemoveWindowHandler;
engine::Event<> WindowAgregator::onDisableAllPrevWindowsHandler;

void WindowAgregator::ResetForTests() {
  onSetWindowHandler.Clear();
  onSetWindowHandlerWithParam.Clear();
  onAddWindowHandler.Clear();
  onRemoveWindowHandler.Clear();
  onDisableAllPrevWindowsHandler.Clear();
}

void WindowAgregator::SetWindow(const std::shared_ptr<WindowAsset>& targetWindow) {
  if (!targetWindow) {
    engine::Debug::LogError("WindowAgregator.SetWindow: no window asset given.");
    return;
  }
  onSetWindowHandler.Raise(targetWindow->id);
}

void WindowAgregator::SetWindowWithParam(const std::shared_ptr<WindowAsset>& targetWindow, bool needClosePrev) {
  if (!targetWindow) {
    engine::Debug::LogError("WindowAgregator.SetWindowWithParam: no window asset given.");
    return;
  }
  onSetWindowHandlerWithParam.Raise(targetWindow->id, needClosePrev);
}

void WindowAgregator::AddWindow(Window* inputWindow) { onAddWindowHandler.Raise(inputWindow); }
void WindowAgregator::RemoveWindow(Window* inputWindow) { onRemoveWindowHandler.Raise(inputWindow); }
void WindowAgregator::DisableAllPrevWindows() { onDisableAllPrevWindowsHandler.Raise(); }

// ---- start-up

void WindowAgregator::Awake() {
  std::string why;
  if (!CreateInterface(&why) || !CreateStartWindow(&why)) {
    engine::Debug::LogError("Not found start asset window.");
    engine::Debug::LogError(why);
  }
  SelectLoader();
}

bool WindowAgregator::CreateInterface(std::string* why) {
  if (StateWindow != TypeWindow::RectTransform) return true;
  if (!Canvas) {
    *why = "WindowAgregator on '" + gameObject()->name() + "': no canvas template is set.";
    return false;
  }
  engine::GameObject* canvas = engine::Instantiate(Canvas, transform());
  if (!canvas) {
    *why = "WindowAgregator on '" + gameObject()->name() + "': the canvas template could not be instantiated.";
    return false;
  }
  Canvas = engine::TemplateRef(canvas);
  return true;
}

bool WindowAgregator::CreateStartWindow(std::string* why) {
  if (!StartWindow) {
    *why = "WindowAgregator on '" + gameObject()->name() + "': StartWindow is not set.";
    return false;
  }
  engine::GameObject* go = TypeInstantiate(StartWindow->window);
  Window* window = go ? go->GetComponent<Window>() : nullptr;
  if (!window) {
    if (go) engine::Destroy(go);
    *why = "WindowAgregator: the template of window '" + StartWindow->id + "' " +
           (go ? "has no Window component." : "could not be instantiated.");
    return false;
  }
  SetIdInWindow(*StartWindow, window);
  go->SetActive(true);
  windowsPool.emplace_back(window);
  idWindowsInHistory.push_back(window->IdWindow);
  return true;
}

void WindowAgregator::SelectLoader() {
  if (StateLoad != TypeLoad::InspectorLoad) {
    _loadManager = gameObject()->AddComponent<LoadWindowResource>();
    return;
  }
  if (auto* inspector = GetComponent<LoadWindowInspector>()) {
    _loadManager = inspector;
    return;
  }
  engine::Debug::LogError("Add component LoadWindowInspector or sets your assets windows for this scene!");
}

ILoadableWindow* WindowAgregator::loader() const { return dynamic_cast<ILoadableWindow*>(_loadManager.get()); }

// ---- subscription

// Handlers hold the manager by handle, so a manager that vanished without being disabled (its runtime
// torn down) is skipped rather than called.
void WindowAgregator::OnEnable() {
  engine::Ref<WindowAgregator> self = this;
  onSetWindowHandler.Add([self](const std::string& id) { if (self) self->SetWindowHandler(id); }, this);
  onSetWindowHandlerWithParam.Add(
      [self](const std::string& id, bool close) { if (self) self->SetWindowHandlerWithParam(id, close); }, this);
  onAddWindowHandler.Add([self](Window* w) { if (self) self->AddWindowHandler(w); }, this);
  // A plain assignment: the latest enabled manager is the only one that closes windows.
  onRemoveWindowHandler.Clear();
  onRemoveWindowHandler.Add([self](Window* w) { if (self) self->RemovingWindowHandler(w); }, this);
  onDisableAllPrevWindowsHandler.Add([self] { if (self) self->OnDisableAllPrevWindows(); }, this);
}

void WindowAgregator::OnDisable() {
  onSetWindowHandler.Remove(this);
  onSetWindowHandlerWithParam.Remove(this);
  onAddWindowHandler.Remove(this);
  onRemoveWindowHandler.Remove(this);
  onDisableAllPrevWindowsHandler.Remove(this);
}

// ---- pool and creation

Window* WindowAgregator::SearchWindowInPool(const std::string& id) const {
  for (const auto& w : windowsPool)
    if (w && w->gameObject()->name() == id) return w.get();
  return nullptr;
}

void WindowAgregator::SetIdInWindow(const WindowAsset& asset, Window* window) {
  window->IdWindow = asset.id;
  window->gameObject()->set_name(asset.id);
}

engine::GameObject* WindowAgregator::TypeInstantiate(const engine::TemplateRef& tpl) {
  engine::Transform* parent = transform();
  if (StateWindow == TypeWindow::RectTransform)
    if (engine::GameObject* canvas = Canvas.live()) parent = canvas->transform();
  return engine::Instantiate(tpl, parent);
}

void WindowAgregator::AddToPoolIfMissing(Window* window) {
  std::erase_if(windowsPool, [](const engine::Ref<Window>& w) { return !w; });
  if (!SearchWindowInPool(window->IdWindow)) windowsPool.emplace_back(window);
}

// ---- opening

void WindowAgregator::SetWindowHandler(const std::string& id) { SetWindow(id); }

void WindowAgregator::SetWindow(const std::string& id) {
  Window* window = SearchWindowInPool(id);
  if (window) {
    // It joins the pool again when it activates (Window::OnOpen).
    std::erase_if(windowsPool, [window](const engine::Ref<Window>& w) { return !w || w.get() == window; });
  } else {
    ILoadableWindow* load = loader();
    std::shared_ptr<WindowAsset> asset = load ? load->GetWindowAsset(id) : nullptr;
    if (!asset) {
      engine::Debug::LogError("Не найден ассет окна с  id = " + id);
      return;
    }
    engine::GameObject* go = TypeInstantiate(asset->window);
    window = go ? go->GetComponent<Window>() : nullptr;
    if (!window) {
      if (go) engine::Destroy(go);
      engine::Debug::LogError("WindowAgregator: the template of window '" + id + "' " +
                              (go ? "has no Window component." : "could not be instantiated."));
      return;
    }
    SetIdInWindow(*asset, window);
  }
  // Activation opens the window (pool, focus, front). A window that is already visible is opened all the
  // same; otherwise it would stay out of the pool and unfocused, and no window could act any more.
  engine::GameObject* go = window->gameObject();
  if (go->activeSelf() && go->activeInHierarchy()) window->OnOpen();
  else go->SetActive(true);
  idWindowsInHistory.push_back(go->name());
}

void WindowAgregator::SetWindowHandlerWithParam(const std::string& id, bool closeCurWindow) {
  if (!idWindowsInHistory.empty())
    if (Window* current = SearchWindowInPool(idWindowsInHistory.back()); current && closeCurWindow)
      current->OnDisableWindow();
  SetWindow(id);
}

void WindowAgregator::AddWindowHandler(Window* window) {
  if (window) AddToPoolIfMissing(window);
}

// ---- closing

void WindowAgregator::RemovingWindowHandler(Window* window) {
  if (!window || idWindowsInHistory.size() <= 1) return;  // the last window cannot be closed
  window->gameObject()->SetActive(false);
  idWindowsInHistory.pop_back();
  AddToPoolIfMissing(window);
  OpenLastWindow();
}

void WindowAgregator::RemovingWindowHandler() {
  if (idWindowsInHistory.size() <= 1) return;
  if (Window* current = SearchWindowInPool(idWindowsInHistory.back())) RemovingWindowHandler(current);
}

void WindowAgregator::OpenLastWindow() {
  if (idWindowsInHistory.empty()) return;
  Window* last = SearchWindowInPool(idWindowsInHistory.back());
  if (!last) return;
  last->gameObject()->SetActive(true);
  last->SetFocus(true);
}

void WindowAgregator::OnDisableAllPrevWindows() {
  for (size_t i = 0; i + 1 < idWindowsInHistory.size(); ++i)
    if (Window* w = SearchWindowInPool(idWindowsInHistory[i])) w->gameObject()->SetActive(false);
}
