#pragma once
// Trailing dots on a caption: "Loading", "Loading.", "Loading..", "Loading...", "Loading", ... one step
// a little over every Interval seconds while the text control is enabled. A new base text written by
// other code is taken whenever the cycle passes through zero dots.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

class NULoadingLabel : public engine::Component {
 public:
  float MaxDots = 3;
  float Interval = 0.33f;
  engine::Ref<engine::Text> text;  // own, taken when it starts
  int dots = 0;
  std::string original_value;
  float timer = 0;

  void Start() override;
  void Update() override;
};
