#pragma once
// The orbit button: each press steps to the next of its states (viewStatusValue, with one picture each)
// and tells the trails. Trails show only while the camera allows them (the system overview) and the
// button's state is on; every change is reported to analytics as "orbit" with "on" or "off".
//
//   orbitButton->viewStatusValue = {true, false}; orbitButton->iconBtn = {shownIcon, hiddenIcon};
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "shell/abstract_button_view.h"
#include "shell/change_value_events.h"

class SpaceOrbitViewController : public AbstractButtonView {
 public:
  engine::Ref<engine::Image> iconImage;
  std::vector<bool> viewStatusValue;  // the states the button cycles through
  std::vector<std::shared_ptr<engine::Sprite>> iconBtn;  // one picture per state
  std::shared_ptr<ChangeBoolValueEvent> changeSpeedEvent;  // the trail channel
  std::shared_ptr<ChangeBoolValueEvent> hideOrbitEvent;    // the orbit-permission channel
  std::int32_t startId = 0;  // the current state

  void ChangeSpeed(int id);
  void OnButtonClicked() override;
  void HideOribt(bool status);
  void SendEvent(bool status);

  void Start() override;
  void OnDestroy() override;

 private:
  bool HasState() const;
};
