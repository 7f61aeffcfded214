/*
 * Flips the active state of each direct child with the stack text's name; deeper descendants are
 * not searched.
 */
#include "services/log_row_view.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

void LogRowView::OnPointerClick(engine::PointerEventData&) {
  for (engine::Transform* child : transform()->children()) {
    engine::GameObject* go = child->gameObject();
    if (go->name() == "TextStackLoG") go->SetActive(!go->activeSelf());
  }
}
