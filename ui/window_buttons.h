#pragma once
// Window-aware buttons: a component beside a UI Button that acts on a click only while its window has the
// focus. The window is the nearest Window above the button (a shared panel points its buttons to the
// window that holds it).
//
//   ButtonOpen   opens targetWindow on top (hiding the current window when needClose)
//   ButtonClose  closes the current window (back to the one below)
//   ButtonActions invokes the calls bound in `Events`
//   DisableAllPrevWindowsBtn hides every window below the top one, focused or not
#include <memory>

#include "engine/core/component.h"
#include "engine/ui/bound_event.h"
#include "engine/ui/button.h"
#include "ui/window.h"
#include "ui/window_asset.h"

class ButtonBaseBehaviour : public engine::Component {
 public:
  ButtonBaseBehaviour() { wantsUpdate = false; }

  engine::Ref<engine::Button> Button;
  engine::Ref<Window> CurrentWindow;

  virtual void Action() = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 protected:
  bool WindowHasFocus() const { return CurrentWindow && CurrentWindow->Focus(); }

 private:
  void OnClicked() { Action(); }
};

class ButtonActions : public ButtonBaseBehaviour {
 public:
  engine::BoundEvent<> Events;
  void Action() override;
};

class ButtonClose : public ButtonBaseBehaviour {
 public:
  void Action() override;
};

class ButtonOpen : public ButtonBaseBehaviour {
 public:
  std::shared_ptr<WindowAsset> targetWindow;
  bool needClose = false;
  void Action() override;
};

class DisableAllPrevWindowsBtn : public ButtonBaseBehaviour {
 public:
  void Action() override;
};
