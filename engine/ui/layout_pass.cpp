#include "engine/ui/layout_pass.h"

#include <vector>

#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

void Collect(RectTransform* rt, std::vector<RectTransform*>& out) {
  out.push_back(rt);
  for (Transform* ch : rt->children())
    if (RectTransform* r = AsRect(ch); r && r->gameObject()->activeInHierarchy()) Collect(r, out);
}

template <class T>
std::vector<T*> Enabled(RectTransform* rt) {
  std::vector<T*> out;
  for (T* x : rt->gameObject()->GetComponents<T>()) {
    auto* c = dynamic_cast<Component*>(x);
    if (c && c->isActiveAndEnabled()) out.push_back(x);
  }
  return out;
}

void RunControllers(RectTransform* rt, int axis) {
  auto controllers = Enabled<ILayoutController>(rt);
  for (ILayoutController* c : controllers)
    if (c->controlsSelf()) c->SetLayout(axis);
  for (ILayoutController* c : controllers)
    if (!c->controlsSelf()) c->SetLayout(axis);
}

}  // namespace

void RunLayout(RectTransform* root, bool placeRoot) {
  if (!root || !root->gameObject()->activeInHierarchy()) return;
  std::vector<RectTransform*> order;
  Collect(root, order);
  for (int axis = 0; axis < 2; ++axis) {
    for (auto it = order.rbegin(); it != order.rend(); ++it)
      for (ILayoutElement* e : Enabled<ILayoutElement>(*it)) e->CalculateLayoutInput(axis);
    for (RectTransform* rt : order) RunControllers(rt, axis);
  }
  for (RectTransform* rt : order)
    if (placeRoot || rt != root) rt->ApplyPlacement();
}

}  // namespace engine
