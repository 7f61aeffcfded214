#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine {

namespace {

template <class F>
void ForGroupsAbove(const GameObject* go, F&& f) {
  for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    bool stop = false;
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      f(*g);
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}

}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
  bool ok = true;
  ForGroupsAbove(go, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
  return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* go) {
  bool blocks = true;
  ForGroupsAbove(go, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
  return blocks;
}

float CanvasGroup::AlphaAt(const GameObject* go) {
  float a = 1;
  ForGroupsAbove(go, [&](const CanvasGroup& g) { a *= g.alpha; });
  return a;
}

}  // namespace engine
