#pragma once
// The hidden gesture that unlocks the log console: an invisible button (its picture made fully
// transparent) whose sixth tap in a row, counted since it was last enabled, tells the console
// (KivLoggerConsole::kivLoggerEnable) to show the code field or to toggle its window.
//
//   scene content: an object with RectTransform, Image, Button and ButtonLogger, somewhere in a corner
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

class ButtonLogger : public engine::Component {
 public:
  static constexpr int COUNT_TAPS_TO_UNLOCK = 5;

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> image;
  int currentCountTaps = 0;

  ButtonLogger() { wantsUpdate = false; }

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnButtonClicked();
};
