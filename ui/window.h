#pragma once
// The component on every window's root object. Activating the object opens the window (it registers with
// the scene's WindowAgregator, takes the focus and comes to the front); only a focused window's buttons act.
//
//   window->SetFocus(false);
//   window->OnClose();   // plays the close animation if there is one, then the manager closes it
//   window->ChangeFocusHandler.Add(this, &Panel::OnFocus);
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "ui/window_interfaces.h"

class Window : public engine::Component, public IWindow {
 public:
  Window() { wantsUpdate = false; }

  bool onFrontSide = true;  // carried
  std::string IdWindow;     // equals the object's name once the manager created the window
  engine::Event<> RefreshWindowHandler;
  engine::Event<bool> ChangeFocusHandler;
  engine::Ref<engine::Component> animation;  // the IAnimationWindow on the same object, if any
  engine::Event<> handlerClose;              // raised when closing is complete

  bool Focus() const { return focus; }
  // Stores the value and raises ChangeFocusHandler, also when it does not change.
  void SetFocus(bool value);

  void OnOpen() override;
  void OnRefresh() override;
  void OnClose() override;
  void OnDisableWindow();
  void CloseEvent();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  bool focus = false;

 private:
  IAnimationWindow* Animation();
};
