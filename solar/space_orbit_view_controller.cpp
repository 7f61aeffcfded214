#include "solar/space_orbit_view_controller.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "services/analytics/sender.h"

void SpaceOrbitViewController::Start() {
  if (hideOrbitEvent) hideOrbitEvent->Add(this, &SpaceOrbitViewController::HideOribt);
  ChangeSpeed(startId);
}

void SpaceOrbitViewController::OnDestroy() {
  if (hideOrbitEvent) hideOrbitEvent->Remove(this, &SpaceOrbitViewController::HideOribt);
  AbstractButtonView::OnDestroy();
}

void SpaceOrbitViewController::OnButtonClicked() {
  startId += 1;
  if (startId >= std::int32_t(viewStatusValue.size())) startId = 0;
  ChangeSpeed(startId);
}

void SpaceOrbitViewController::ChangeSpeed(int id) {
  if (!HasState()) return;
  if (iconImage && id >= 0 && id < int(iconBtn.size())) iconImage->sprite = iconBtn[size_t(id)];
  bool status = viewStatusValue[size_t(startId)];
  if (changeSpeedEvent) changeSpeedEvent->SendEvent(status);
  SendEvent(status);
}

void SpaceOrbitViewController::HideOribt(bool status) {
  if (!HasState()) return;
  bool flag = status && viewStatusValue[size_t(startId)];
  SendEvent(flag);
  if (changeSpeedEvent) changeSpeedEvent->SendEvent(flag);
}

void SpaceOrbitViewController::SendEvent(bool status) {
  Analytics::Sender::SendNameSource("orbit", "source: ", status ? "on" : "off");
}

bool SpaceOrbitViewController::HasState() const {
  if (startId >= 0 && startId < std::int32_t(viewStatusValue.size())) return true;
  engine::Debug::LogError("SpaceOrbitViewController on '" + gameObject()->name() + "': state " +
                          std::to_string(startId) + " outside its " + std::to_string(viewStatusValue.size()) +
                          " states.");
  return false;
}
