#include "engine/ui_tween/ui_tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Tween UiTweens::Fade(CanvasGroup* g, float to, float duration) {
  return Tweens::To<float>(g, [g] { return g->alpha; }, [g](const float& a) { g->alpha = a; }, to, duration);
}

Tween UiTweens::Fade(Graphic* g, float to, float duration) {
  return Tweens::To<float>(g, [g] { return g->color.a; }, [g](const float& a) { g->color.a = a; }, to, duration);
}

Tween UiTweens::AnchorPos(RectTransform* rt, Vec2 to, float duration) {
  // The start is read after the placement, so a position written directly counts.
  return Tweens::To<Vec2>(
      rt, [rt] { rt->ApplyPlacementChain(); return rt->anchoredPosition; },
      [rt](const Vec2& v) { rt->anchoredPosition = v; }, to, duration);
}

}  // namespace engine
