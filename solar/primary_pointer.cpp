#include "solar/primary_pointer.h"

#include "engine/core/input.h"

PrimaryPointer PrimaryPointer::Read() {
  using engine::Input;
  PrimaryPointer p;
  if (Input::touchCount() > 0) {
    engine::Touch t = Input::GetTouch(0);
    p.down = t.phase == engine::TouchPhase::Began;
    p.held = t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled;
    p.position = t.position;
    return p;
  }
  p.down = Input::GetMouseButtonDown(0);
  p.held = Input::GetMouseButton(0);
  p.position = Input::mousePosition();
  return p;
}
