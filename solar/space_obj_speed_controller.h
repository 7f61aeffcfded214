#pragma once
// The speed button: each press steps to the next speed factor of speedsValue (with one picture each),
// sends it to every orbit and spin, and reports "rotation" with "pause" (any factor after the first) or
// "play" (the first).
//
//   speedButton->speedsValue = {1, 0}; speedButton->changeSpeedEvent = speedChannel;
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "shell/abstract_button_view.h"
#include "shell/change_value_events.h"

class SpaceObjSpeedController : public AbstractButtonView {
 public:
  engine::Ref<engine::Image> iconImage;
  std::vector<float> speedsValue;  // the factors the button cycles through
  std::vector<std::shared_ptr<engine::Sprite>> iconBtn;  // one picture per factor
  std::shared_ptr<ChangeFloatValueEvent> changeSpeedEvent;  // the speed channel
  std::int32_t startId = 0;
  std::string nameEvent = "rotation";
  std::string playAnalyticId = "play";
  std::string pauseAnalyticId = "pause";

  void ChangeSpeed(int id);
  void OnButtonClicked() override;
  void SendAnalytic();

  void Start() override;
};
