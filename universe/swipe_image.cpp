#include "universe/swipe_image.h"

void SwipeImage::OnPointerDown(engine::PointerEventData& e) { Start = e.position; }

void SwipeImage::OnPointerUp(engine::PointerEventData& e) {
  End = e.position;
  SetSwipe(Start, End);
}

// Screen y grows upwards, so a press above the release (d.y > 0) is a movement down.
void SwipeImage::SetSwipe(engine::Vec2 a, engine::Vec2 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  if (dx > LENGHT_SWIPE)
    eventHorizontal.Raise(true);
  else if (dx < -LENGHT_SWIPE)
    eventHorizontal.Raise(false);
  else if (dy > LENGHT_SWIPE)
    eventVertical.Raise(true);
  else if (dy < -LENGHT_SWIPE)
    eventVertical.Raise(false);
}
