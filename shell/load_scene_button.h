#pragma once
// A button that switches to `sceneName`, by way of the loading scene.
#include <string>

#include "shell/abstract_button_view.h"

class LoadSceneButton : public AbstractButtonView {
 public:
  std::string sceneName;

  void OnButtonClicked() override;
};
