#include "engine/native/vibration.h"

namespace engine {

void Vibration::Vibrate() { ++State().vibrations; }

}  // namespace engine
