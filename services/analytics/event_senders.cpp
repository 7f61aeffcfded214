/*
 * Sends the asset a component holds, and connects OnClickEventSender to the Button on its own
 * object from Awake until OnDestroy.
 */
#include "services/analytics/event_senders.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"

namespace Analytics {

void SendEventInfo(const std::shared_ptr<EventInfo>& info, const engine::Component& from) {
  if (!info) {
    engine::Debug::LogWarning(from.typeName() + " on '" + from.gameObject()->name() + "' has no eventInfo to send");
    return;
  }
  info->Send();
}

void OnClickEventSender::Awake() {
  auto* button = GetComponent<engine::Button>();
  if (!button) {
    engine::Debug::LogError("OnClickEventSender: no Button on '" + gameObject()->name() + "'");
    return;
  }
  button->onClick.Add(this, &OnClickEventSender::OnButtonClicked);
  // Set only after the handler was added, so OnDestroy does not try to remove one that never was.
  wired_ = true;
}

void OnClickEventSender::OnDestroy() {
  // The Button is looked up again because it may already be gone.
  if (wired_)
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Remove(this, &OnClickEventSender::OnButtonClicked);
}

}  // namespace Analytics
