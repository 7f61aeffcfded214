#include "services/hub/alert_view.h"

#include "engine/core/first_instance.h"
#include "engine/core/log.h"

void AlertView::Awake() {
  if (!engine::ClaimFirstInstance(Instance, this)) return;
  Notification::Awake();
}

void AlertView::Show() {
  if (closing_ && !closing_->done) StopCoroutine(closing_);
  closing_ = StartCoroutine(CloseAfterDelay());
}

void AlertView::Hide() {
  if (closing_ && !closing_->done) StopCoroutine(closing_);
  if (WindowNoConnection) WindowNoConnection->SetActive(false);
}

engine::Coroutine AlertView::CloseAfterDelay() {
  if (!WindowNoConnection) {
    engine::Debug::LogWarning("AlertView: WindowNoConnection is not set on '" + gameObject()->name() + "'");
    co_return;
  }
  WindowNoConnection->SetActive(true);
  co_await engine::WaitForSecondsRealtime{timeClose};
  if (WindowNoConnection) WindowNoConnection->SetActive(false);
}
