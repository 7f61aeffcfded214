#include "solar/solar_system_reposition_elements.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

void SolarSystemRepositionElements::OpenPanel() {
  RepositionTitle(titleContainer.GetTargetPosition(), engine::TextAnchor::MiddleLeft);
}

void SolarSystemRepositionElements::ClosePanel() {
  RepositionTitle(titleContainer.GetStartPosition(), engine::TextAnchor::MiddleCenter);
}

void SolarSystemRepositionElements::RepositionTitle(engine::RectTransform* target, engine::TextAnchor alignment) {
  engine::RectTransform* title = nameObjTranform.get();
  if (!title || !target) {
    engine::Debug::LogError("SolarSystemRepositionElements on '" + gameObject()->name() +
                            "': the title or its placeholder is missing.");
    return;
  }
  title->pivot = target->pivot;
  title->anchorMax = target->anchorMax;
  title->anchorMin = target->anchorMin;
  if (auto* text = title->gameObject()->GetComponent<engine::Text>()) text->alignment = alignment;
  title->SetParent(target->parent(), true);
  title->anchoredPosition = target->anchoredPosition;
}
