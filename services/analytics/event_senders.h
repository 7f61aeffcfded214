#pragma once
// Components that send one event description asset: on a click of the Button on their object, on
// demand, whenever they become enabled, or whenever they become disabled.
#include <memory>

#include "engine/core/component.h"
#include "services/analytics/event_info.h"

namespace Analytics {

// Sends the asset; a missing one is reported with the component's object.
void SendEventInfo(const std::shared_ptr<EventInfo>& info, const engine::Component& from);

class OnClickEventSender : public engine::Component {
 public:
  std::shared_ptr<EventInfo> eventInfo;
  OnClickEventSender() { wantsUpdate = false; }
  void Awake() override;
  void OnDestroy() override;
  void OnButtonClicked() { SendEventInfo(eventInfo, *this); }

 private:
  bool wired_ = false;
};

class OnDemandEventSender : public engine::Component {
 public:
  std::shared_ptr<EventInfo> eventInfo;
  OnDemandEventSender() { wantsUpdate = false; }
  void Send() { SendEventInfo(eventInfo, *this); }
};

class OnEnableEventSender : public engine::Component {
 public:
  std::shared_ptr<EventInfo> eventInfo;
  OnEnableEventSender() { wantsUpdate = false; }
  void OnEnable() override { SendEventInfo(eventInfo, *this); }
};

class OnDisableEventSender : public engine::Component {
 public:
  std::shared_ptr<EventInfo> eventInfo;
  OnDisableEventSender() { wantsUpdate = false; }
  void OnDisable() override { SendEventInfo(eventInfo, *this); }
};

}  // namespace Analytics
