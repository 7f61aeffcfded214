#include "engine/tween/tweens.h"

#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Tween Tweens::Fade(CanvasGroup* g, float to, float duration) {
  return To<float>(g, [g] { return g->alpha; }, [g](const float& a) { g->alpha = a; }, to, duration);
}

Tween Tweens::Fade(Graphic* g, float to, float duration) {
  return To<float>(g, [g] { return g->color.a; }, [g](const float& a) { g->color.a = a; }, to, duration);
}

Tween Tweens::Scale(Transform* t, Vec3 to, float duration) {
  return To<Vec3>(t, [t] { return t->localScale; }, [t](const Vec3& v) { t->localScale = v; }, to, duration);
}

Tween Tweens::AnchorPos(RectTransform* rt, Vec2 to, float duration) {
  // The start is read after the placement, so a position written directly counts.
  return To<Vec2>(
      rt, [rt] { rt->ApplyPlacementChain(); return rt->anchoredPosition; },
      [rt](const Vec2& v) { rt->anchoredPosition = v; }, to, duration);
}

Tween Tweens::LocalMove(Transform* t, Vec3 to, float duration) {
  return To<Vec3>(t, [t] { return t->localPosition; }, [t](const Vec3& v) { t->localPosition = v; }, to, duration);
}

Tween Tweens::MoveLocalX(Transform* t, float to, float duration) {
  return To<float>(t, [t] { return t->localPosition.x; }, [t](const float& x) { t->localPosition.x = x; }, to, duration);
}

int Tweens::Kill(const Object* target, bool complete) { return TweenRunner::Current().KillTarget(target, complete); }

}  // namespace engine
