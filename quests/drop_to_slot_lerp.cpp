#include "quests/drop_to_slot_lerp.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "quests/slots_container.h"

void DropToSlotLerp::Start() {
  if (auto* container = engine::FindObjectOfType<SlotsContainer>(false)) _allSlots = container->RectSlots;
  rectTransform = gameObject()->GetComponent<engine::RectTransform>();
}

void DropToSlotLerp::OnPointerDown(engine::PointerEventData&) { StopLerp(); }

void DropToSlotLerp::OnDrag(engine::PointerEventData&) { StopLerp(); }

void DropToSlotLerp::OnPointerUp(engine::PointerEventData&) {
  engine::RectTransform* nearest = NearestSlot();
  target = nearest;
  if (nearest && nearest != rectTransform.get()) StartCoroutine(Glide());
}

engine::RectTransform* DropToSlotLerp::NearestSlot() const {
  engine::RectTransform* best = rectTransform.get();
  float bestDistance = MIN_DISTANCE_LERP * MIN_DISTANCE_LERP;
  engine::Vec3 here = transform()->position();
  for (const auto& slot : _allSlots) {
    if (!slot || !slot->RectTransform || !slot->gameObject()->activeInHierarchy()) continue;
    engine::Vec3 d = slot->RectTransform->position() - here;
    float distance = d.x * d.x + d.y * d.y + d.z * d.z;
    if (distance < bestDistance) {
      best = slot->RectTransform.get();
      bestDistance = distance;
    }
  }
  return best;
}

engine::Coroutine DropToSlotLerp::Glide() {
  _lerping = true;
  float t = 0;
  while (_lerping && target) {
    engine::Vec3 from = transform()->position();
    engine::Vec3 to = target->position();
    transform()->set_position(from + (to - from) * t);
    t += engine::Time::deltaTime();
    co_await engine::NextFrame{};
    if (t >= 1) break;
  }
  if (target) transform()->SetParent(target.get(), true);
}
