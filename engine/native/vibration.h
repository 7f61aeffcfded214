#pragma once
// A short vibration of the device. Phones buzz once; the desktop has nothing to buzz, so the call is
// only counted (tests read the count) and logs nothing.
//
//   engine::Vibration::Vibrate();
//   int n = engine::Vibration::State().vibrations;   // tests
#include "engine/core/runtime.h"

namespace engine {

class VibrationState : public Service {
 public:
  int vibrations = 0;  // requests made in this runtime
};

struct Vibration {
  static VibrationState& State() { return Runtime::Current().GetService<VibrationState>(); }
  static void Vibrate();
};

}  // namespace engine
