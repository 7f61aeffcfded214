#pragma once
// Tweens of transform values (and, through To, of anything else; the UI ones are UiTweens in
// engine/ui_tween). Each animates from the value the target has when the tween starts (after its delay)
// to `to` over `duration` seconds; it stops by itself once the target is destroyed.
//
//   Tweens::Scale(t, {1.2f, 1.2f, 1}, 0.3f).OnComplete([] { ... });
//   Tweens::MoveLocalX(t, 300, 10).SetLoops(-1, LoopType::Yoyo).SetUpdate(true);
//   Tweens::Kill(t);                                               // every tween of that target
#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_runner.h"

namespace engine {

class Transform;

struct Tweens {
  // Any value with + and * by float: a getter for the start, a setter for each frame.
  template <class V>
  static Tween To(Object* target, std::function<V()> get, std::function<void(const V&)> set, V to, float duration) {
    auto s = std::make_shared<TweenState>();
    auto from = std::make_shared<V>();
    s->target = target;
    s->hasTarget = target != nullptr;
    s->duration = duration;
    s->capture = [from, get] { *from = get(); };
    s->apply = [from, set, to](float p) { set(*from + (to - *from) * p); };
    return TweenRunner::Current().Add(std::move(s));
  }

  static Tween Scale(Transform* t, Vec3 to, float duration);
  static Tween LocalMove(Transform* t, Vec3 to, float duration);
  static Tween MoveLocalX(Transform* t, float to, float duration);

  // Kills every tween of `target`; returns how many were running.
  static int Kill(const Object* target, bool complete = false);
};

}  // namespace engine
