#include "services/hub/button_internet_check.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "services/hub/notification.h"

void ButtonInternetCheck::Awake() {
  auto* button = GetComponent<engine::Button>();
  if (!button) {
    engine::Debug::LogError("ButtonInternetCheck: no Button on '" + gameObject()->name() + "'");
    return;
  }
  button->onClick.Add(this, &ButtonInternetCheck::OnButtonClicked);
  wired_ = true;
}

void ButtonInternetCheck::OnDestroy() {
  if (wired_)
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Remove(this, &ButtonInternetCheck::OnButtonClicked);
}

void ButtonInternetCheck::OnButtonClicked() {
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
    Notification::ShowNotification.Raise(NotificationType::NoInternet);
}
