#pragma once
// The window stack of a scene. The scene's WindowAgregator creates windows from window assets on demand,
// keeps one instance per window for reuse (the pool), remembers the opening order (the history) and, when
// the top window closes, reopens and focuses the one below. Everything else drives it through the static
// operations, which every enabled manager receives:
//
//   WindowAgregator::SetWindow(settingsAsset);               // open on top
//   WindowAgregator::SetWindowWithParam(pauseAsset, true);   // hide the current window, then open
//   WindowAgregator::RemoveWindow(window);                   // close the top window, back to the one below
//   WindowAgregator::DisableAllPrevWindows();                // hide everything below the top
#include <memory>
#include <string>
#include <vector>

#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "ui/window.h"
#include "ui/window_asset.h"
#include "ui/window_interfaces.h"

enum class TypeLoad { InspectorLoad = 0, ResourceLoad = 1 };
enum class TypeWindow { RectTransform = 0, Canvas = 1 };

class WindowAgregator : public engine::Component {
 public:
  WindowAgregator() { wantsUpdate = false; }

  // Editor-set.
  TypeLoad StateLoad = TypeLoad::InspectorLoad;
  TypeWindow StateWindow = TypeWindow::RectTransform;
  engine::TemplateRef Canvas;  // the canvas template; the created canvas once started (mode RectTransform)
  std::shared_ptr<WindowAsset> StartWindow;

  // Run time.
  std::vector<std::string> idWindowsInHistory;  // the last entry is the current window
  std::vector<engine::Ref<Window>> windowsPool;
  engine::Ref<engine::Component> _loadManager;   // the ILoadableWindow chosen at start-up

  // Process-wide notifications behind the static operations.
  static engine::Event<const std::string&> onSetWindowHandler;
  static engine::Event<const std::string&, bool> onSetWindowHandlerWithParam;
  static engine::Event<Window*> onAddWindowHandler;
  static engine::Event<Window*> onRemoveWindowHandler;
  static engine::Event<> onDisableAllPrevWindowsHandler;
  // Drops every handler of the notifications (tests start from a clean process state).
  static void ResetForTests();

  // The static operations.
  static void SetWindow(const std::shared_ptr<WindowAsset>& targetWindow);
  static void SetWindowWithParam(const std::shared_ptr<WindowAsset>& targetWindow, bool needClosePrev);
  static void AddWindow(Window* inputWindow);
  static void RemoveWindow(Window* inputWindow);
  static void DisableAllPrevWindows();

  // The subscribed handlers.
  void SetWindowHandler(const std::string& id);
  void SetWindowHandlerWithParam(const std::string& id, bool closeCurWindow);
  void AddWindowHandler(Window* window);
  void RemovingWindowHandler(Window* window);
  void OnDisableAllPrevWindows();

  // Closes the current window (for binding to controls).
  void RemovingWindowHandler();
  void OpenLastWindow();
  // Opens the window `id` on top: from the pool, or created from its asset.
  void SetWindow(const std::string& id);
  Window* SearchWindowInPool(const std::string& id) const;
  void SetIdInWindow(const WindowAsset& asset, Window* window);
  engine::GameObject* TypeInstantiate(const engine::TemplateRef& tpl);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool CreateInterface(std::string* why);
  bool CreateStartWindow(std::string* why);
  void SelectLoader();
  ILoadableWindow* loader() const;
  void AddToPoolIfMissing(Window* window);
};
