#pragma once
// Sends a fixed switch value on a channel from a bound control event, e.g. a panel's open and close lists:
//   "OnOpenPanel": {"calls": [{"target": 40, "method": "SendTrue"}]}
#include <memory>

#include "engine/core/component.h"
#include "shell/change_value_events.h"

class ChangeBoolValueSender : public engine::Component {
 public:
  ChangeBoolValueSender() { wantsUpdate = false; }

  std::shared_ptr<ChangeBoolValueEvent> channel;

  void Send(bool value) {
    if (channel) channel->SendEvent(value);
  }
  void SendTrue() { Send(true); }
  void SendFalse() { Send(false); }
};
