#include "services/bridge/screen_orientation_name.h"

const char* ScreenOrientationName(engine::ScreenOrientation o) {
  switch (o) {
    case engine::ScreenOrientation::Portrait: return "Portrait";
    case engine::ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
    case engine::ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
    case engine::ScreenOrientation::LandscapeRight: return "LandscapeRight";
    case engine::ScreenOrientation::AutoRotation: return "AutoRotation";
  }
  return "Unknown";
}
