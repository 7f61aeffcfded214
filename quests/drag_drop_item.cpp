#include "quests/drag_drop_item.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

void DragDropItem::Update() {
  if (pressed) timeHold += engine::Time::unscaledDeltaTime();
}

void DragDropItem::OnPointerDown(engine::PointerEventData&) { pressed = true; }

void DragDropItem::OnPointerUp(engine::PointerEventData&) {
  pressed = false;
  timeHold = 0;
}

void DragDropItem::OnDrag(engine::PointerEventData& e) {
  if (timeHold >= MIN_TIME_TO_DRAG) transform()->set_position({e.position.x, e.position.y, 0});
}
