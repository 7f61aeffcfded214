#include "shell/focus_application_event.h"

#include "shell/game_activity.h"
#include "ui/window_manager.h"

void FocusApplicationEvent::OnApplicationFocus(bool focused) {
  if (focused) return;
  if (changeActivityOnFocus && GameActivity::GameRunning())
    WindowAgregator::SetWindowWithParam(windowOnFocus, needCloseCurrentWindow);
}
