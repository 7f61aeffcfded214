#pragma once
// The download bar of the loading screen: follows the asset bundle loader's loadingProgress,
// loadingSpeed and loadingTime. The panel stays hidden until a download reports, so builds without a
// bundle (or with a cached one) never show it.
//
//   "components": [{"type": "BundleProgressView", "fields": {"panel": 12, "fill": 15, "speedText": 17, "timeText": 19}}]
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class BundleProgressView : public engine::Component {
 public:
  BundleProgressView() { wantsUpdate = false; }

  engine::Ref<engine::GameObject> panel;     // shown once the first figure arrives
  engine::Ref<engine::RectTransform> fill;   // its right anchor follows the progress
  engine::Ref<engine::Text> speedText;
  engine::Ref<engine::Text> timeText;

  void Awake() override;
  void OnDestroy() override;

  void OnProgress(float progress);
  void OnSpeed(std::string speed);
  void OnTime(std::string time);
};
