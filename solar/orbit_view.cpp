#include "solar/orbit_view.h"

void OrbitView::Awake() {
  if (changeSpeedEvent) changeSpeedEvent->Add(this, &OrbitView::ChangeViewStatus);
}

void OrbitView::OnDestroy() {
  if (changeSpeedEvent) changeSpeedEvent->Remove(this, &OrbitView::ChangeViewStatus);
}

void OrbitView::Start() { StartCoroutine(ShowAfterDelay()); }

engine::Coroutine OrbitView::ShowAfterDelay() {
  co_await engine::WaitForSeconds{waitToView};
  isVisibleTime = true;
  if (!trailRenderer) co_return;
  trailRenderer->time = orbitTrailTime;
  trailRenderer->set_enabled(trailViewStatus);
}

void OrbitView::ChangeViewStatus(bool status) {
  trailViewStatus = status;
  if (!trailRenderer) return;
  trailRenderer->set_enabled(status && isVisibleTime);
  if (!status) trailRenderer->Clear();
}
