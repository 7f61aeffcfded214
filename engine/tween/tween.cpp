/*
 * Writes settings into the state shared by all copies of a handle, which TweenRunner reads as it
 * advances. On an empty handle the calls do nothing, so chaining stays valid.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_runner.h"

namespace engine {

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (s_) {
    s_->loops = loops;
    s_->loopType = type;
  }
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (s_) s_->ease = ease;
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (s_) s_->unscaled = unscaledTime;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Advance counts this same field down, so setting it on a started tween pauses it for that long.
  if (s_) s_->delay = seconds;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (s_) s_->onComplete = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  if (s_) TweenRunner::KillState(*s_, complete);
}

bool Tween::IsActive() const { return s_ && !s_->killed && !s_->complete; }

}  // namespace engine
