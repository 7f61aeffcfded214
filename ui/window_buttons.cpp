#include "ui/window_buttons.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "ui/window_manager.h"

void ButtonBaseBehaviour::Awake() {
  Button = GetComponent<engine::Button>();
  if (engine::Button* b = Button.get()) b->onClick.Add(this, &ButtonBaseBehaviour::OnClicked);
  else engine::Debug::LogError(typeName() + " on '" + gameObject()->name() + "' has no Button on its object.");
}

void ButtonBaseBehaviour::Start() {
  CurrentWindow = gameObject()->GetComponentInParent<Window>();
  if (!CurrentWindow) engine::Debug::LogError("Не найден экземпляр окна данной кнопки.");
}

void ButtonBaseBehaviour::OnDestroy() {
  if (engine::Button* b = Button.get()) b->onClick.Remove(this, &ButtonBaseBehaviour::OnClicked);
}

void ButtonActions::Action() {
  if (WindowHasFocus()) Events.Raise();
}

void ButtonClose::Action() {
  if (!WindowHasFocus()) return;
  CurrentWindow->SetFocus(false);
  CurrentWindow->OnClose();
}

void ButtonOpen::Action() {
  if (!targetWindow) {
    engine::Debug::LogError("Не определен объект окна которое нужно вызывать.");
    return;
  }
  if (!WindowHasFocus()) return;
  Window* current = CurrentWindow.get();
  current->gameObject()->SetActive(!needClose);
  current->SetFocus(false);
  WindowAgregator::SetWindow(targetWindow);
}

void DisableAllPrevWindowsBtn::Action() { WindowAgregator::DisableAllPrevWindows(); }
