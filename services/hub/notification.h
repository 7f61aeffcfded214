#pragma once
// Base of a scene component that shows one kind of notice. Anything may ask for a notice by kind;
// every live notification of that kind shows or hides itself.
//
//   Notification::ShowNotification.Raise(NotificationType::NoInternet);
#include "engine/core/component.h"
#include "engine/core/event.h"

enum class NotificationType { NoInternet = 0, Load = 1 };

class Notification : public engine::Component {
 public:
  NotificationType type = NotificationType::NoInternet;

  inline static engine::Event<NotificationType> ShowNotification;
  inline static engine::Event<NotificationType> HideNotification;

  Notification() { wantsUpdate = false; }
  void Awake() override;
  void OnDestroy() override;

  static void ResetForTests();

 protected:
  virtual void Show() = 0;
  virtual void Hide() = 0;

 private:
  void OnShow(NotificationType t);
  void OnHide(NotificationType t);
  bool subscribed_ = false;
};
