#include "ui/window.h"

#include "engine/core/game_object.h"
#include "ui/window_manager.h"

void Window::Awake() {
  Animation();
  handlerClose.Add(this, &Window::CloseEvent);
}

void Window::OnDestroy() { handlerClose.Remove(this, &Window::CloseEvent); }

void Window::OnEnable() { OnOpen(); }

IAnimationWindow* Window::Animation() {
  if (!animation)
    for (auto* a : gameObject()->GetComponents<IAnimationWindow>()) {
      animation = dynamic_cast<engine::Component*>(a);
      break;
    }
  return animation ? dynamic_cast<IAnimationWindow*>(animation.get()) : nullptr;
}

void Window::SetFocus(bool value) {
  focus = value;
  ChangeFocusHandler.Raise(value);
}

void Window::OnOpen() {
  WindowAgregator::AddWindow(this);
  SetFocus(true);
  transform()->SetAsLastSibling();
}

void Window::OnRefresh() { RefreshWindowHandler.Raise(); }

void Window::OnClose() {
  // The animation may have been added after this component woke up.
  if (IAnimationWindow* a = Animation()) a->OnCloseWindowAnim(handlerClose);
  else CloseEvent();
}

void Window::OnDisableWindow() { gameObject()->SetActive(false); }

void Window::CloseEvent() { WindowAgregator::RemoveWindow(this); }
