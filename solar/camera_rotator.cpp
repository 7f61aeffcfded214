#include "solar/camera_rotator.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/native/vibration.h"

namespace {
constexpr engine::Vec3 kRollAxis{0, 0, 1};
}

void CameraRotator::Rotate() {
  enable = true;
  mode = 1;
  engine::Vibration::Vibrate();
}

// The angle the shake turns: a turn about the own z axis changes the z Euler angle only, so that is the
// one each step watches.
float CameraRotator::Roll() const { return transform()->eulerAngles().z; }

void CameraRotator::Turn(float degrees) { transform()->Rotate(kRollAxis, degrees, engine::Space::Self); }

void CameraRotator::Update() {
  if (!enable) return;
  float step = Speed * engine::Time::deltaTime();
  switch (mode) {
    case 1:
      Turn(-step);
      if (Roll() < 360 - Angle) mode = 2;
      break;
    case 2:
      Turn(step);
      if (Roll() < 180 && Roll() > Angle) mode = 3;
      break;
    case 3: {
      float roll = Roll();
      if (roll > 0 && roll < 180) Turn(-step);
      else mode = 4;
      break;
    }
    case 4:
      enable = false;
      break;
    default:
      break;
  }
}
