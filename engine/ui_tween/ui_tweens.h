#pragma once
// Tweens of UI values, on the same runner and with the same rules as engine::Tweens: each animates from
// the value the target has when the tween starts (after its delay) to `to` over `duration` seconds and
// stops by itself once the target is destroyed.
//
//   UiTweens::Fade(canvasGroup, 1, 0.5f);                            // group opacity
//   UiTweens::Fade(image, 0.2f, 1).SetLoops(-1, LoopType::Yoyo);     // an image's colour alpha, pulsing
//   UiTweens::AnchorPos(rt, {0, -40}, 1).OnComplete([] { ... });
//   Tweens::Kill(rt);                                                // every tween of that target
#include "engine/core/math.h"
#include "engine/tween/tweens.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

struct UiTweens {
  static Tween Fade(CanvasGroup* group, float to, float duration);
  static Tween Fade(Graphic* graphic, float to, float duration);
  static Tween AnchorPos(RectTransform* rt, Vec2 to, float duration);
};

}  // namespace engine
