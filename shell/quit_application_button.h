#pragma once
// A button that ends the application (status 0).
#include "shell/abstract_button_view.h"

class QuitApplicationButton : public AbstractButtonView {
 public:
  void OnButtonClicked() override;
};
