#pragma once
// A row of the panel console ("UILoG"): a tap on it shows or hides its stack text ("TextStackLoG").
//
//   row->AddComponent<LogRowView>();
#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

class LogRowView : public engine::Component, public engine::IPointerClickHandler {
 public:
  LogRowView() { wantsUpdate = false; }
  void OnPointerClick(engine::PointerEventData& e) override;
};
