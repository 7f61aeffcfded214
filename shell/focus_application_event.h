#pragma once
// Shows a window (a pause menu, say) when the application loses focus while the game runs.
#include <memory>

#include "engine/core/component.h"
#include "ui/window_asset.h"

class FocusApplicationEvent : public engine::Component {
 public:
  FocusApplicationEvent() { wantsUpdate = false; }

  std::shared_ptr<WindowAsset> windowOnFocus;
  bool changeActivityOnFocus = false;
  bool needCloseCurrentWindow = false;  // hide the window open before it

  void OnApplicationFocus(bool focused) override;
};
