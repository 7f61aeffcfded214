#include "engine/ui/layout_element.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

enum class Which { Min, Preferred, Flexible };

float Read(const ILayoutElement* e, Which w, int axis) {
  switch (w) {
    case Which::Min: return e->minSize(axis);
    case Which::Preferred: return e->preferredSize(axis);
    case Which::Flexible: return e->flexibleSize(axis);
  }
  return -1;
}

// The value of the highest-priority element that sets it; equal priorities take the largest.
float Property(RectTransform* rt, Which w, int axis) {
  if (!rt) return 0;
  float best = 0;
  int bestPriority = -1 << 30;
  for (ILayoutElement* e : rt->gameObject()->GetComponents<ILayoutElement>()) {
    auto* c = dynamic_cast<Component*>(e);
    if (c && !c->isActiveAndEnabled()) continue;
    float v = Read(e, w, axis);
    if (v < 0) continue;
    int p = e->layoutPriority();
    if (p > bestPriority) {
      bestPriority = p;
      best = v;
    } else if (p == bestPriority) {
      best = std::max(best, v);
    }
  }
  return best;
}

}  // namespace

float LayoutUtility::GetMinSize(RectTransform* rt, int axis) { return Property(rt, Which::Min, axis); }
float LayoutUtility::GetPreferredSize(RectTransform* rt, int axis) {
  return std::max(Property(rt, Which::Min, axis), Property(rt, Which::Preferred, axis));
}
float LayoutUtility::GetFlexibleSize(RectTransform* rt, int axis) { return Property(rt, Which::Flexible, axis); }

bool LayoutUtility::IgnoresLayout(RectTransform* rt) {
  if (!rt || !rt->gameObject()->activeInHierarchy()) return true;
  for (LayoutElement* le : rt->gameObject()->GetComponents<LayoutElement>())
    if (le->enabled() && le->ignoreLayout) return true;
  return false;
}

}  // namespace engine
