#include "engine/tween/tween_runner.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

namespace {

bool Forward(const TweenState& s, int loopIndex) { return s.loopType != LoopType::Yoyo || loopIndex % 2 == 0; }

// Sets the value for progress t of the run `loopIndex`; a failing setter ends the tween.
void ApplyAt(TweenState& s, float t, int loopIndex) {
  float p = Forward(s, loopIndex) ? Evaluate(s.ease, t) : Evaluate(s.ease, 1 - t);
  try {
    if (s.apply) s.apply(p);
  } catch (const std::exception& e) {
    Debug::LogException(std::string("Tween stopped: setting its value failed: ") + e.what());
    s.killed = true;
  }
}

void Complete(TweenState& s) {
  s.complete = true;
  if (!s.onComplete) return;
  auto fn = s.onComplete;  // the callback may start tweens or kill this one
  try {
    fn();
  } catch (const std::exception& e) {
    Debug::LogException(std::string("Tween completion callback failed: ") + e.what());
  }
}

}  // namespace

TweenRunner& TweenRunner::Current() { return Runtime::Current().GetService<TweenRunner>(); }

Tween TweenRunner::Add(std::shared_ptr<TweenState> s) {
  tweens_.push_back(s);
  return Tween(std::move(s));
}

void TweenRunner::Advance(TweenState& s, float dt) {
  if (s.killed || s.complete) return;
  if (s.hasTarget && !s.target) {
    s.killed = true;
    return;
  }
  if (s.delay > 0) {
    s.delay -= dt;
    if (s.delay > 0) return;
    dt = -s.delay;
    s.delay = 0;
  }
  if (!s.started) {
    s.started = true;
    try {
      if (s.capture) s.capture();
    } catch (const std::exception& e) {
      Debug::LogException(std::string("Tween stopped: reading its start value failed: ") + e.what());
      s.killed = true;
      return;
    }
  }
  s.elapsed += dt;
  // Whole runs that ended during this step end exactly at their target.
  while (!s.killed && (s.duration <= 0 || s.elapsed >= s.duration)) {
    ApplyAt(s, 1, s.completedLoops);
    ++s.completedLoops;
    if (s.loops >= 0 && s.completedLoops >= s.loops) {
      Complete(s);
      return;
    }
    if (s.duration <= 0) return;  // an endless zero-length tween runs once a frame
    s.elapsed -= s.duration;
  }
  if (!s.killed) ApplyAt(s, s.elapsed / s.duration, s.completedLoops);
}

void TweenRunner::KillState(TweenState& s, bool complete) {
  if (s.killed || s.complete) return;
  if (complete) {
    ApplyAt(s, 1, s.completedLoops);
    Complete(s);
    return;
  }
  s.killed = true;
}

int TweenRunner::KillTarget(const Object* target, bool complete) {
  int n = 0;
  auto list = tweens_;
  for (auto& s : list)
    if (s->hasTarget && s->target.get() == target && !s->killed && !s->complete) {
      KillState(*s, complete);
      ++n;
    }
  return n;
}

int TweenRunner::activeCount() const {
  int n = 0;
  for (auto& s : tweens_) n += (!s->killed && !s->complete) ? 1 : 0;
  return n;
}

void TweenRunner::OnFrameBegin() {
  float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
  // Tweens added by callbacks during this pass start moving on the next frame.
  auto list = tweens_;
  for (auto& s : list) Advance(*s, s->unscaled ? unscaled : scaled);
  std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& s) { return s->killed || s->complete; });
}

}  // namespace engine
