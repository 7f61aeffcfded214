#pragma once
// A running animation of one value from its value at start to a target over a duration. The handle is
// cheap to copy; a tween keeps running when its handles are gone and stops by itself when its target
// object is destroyed. Tweens advance once per frame, at the start of the frame, on game time (scaled)
// unless SetUpdate(true) makes them run on real time, so they go on while the game is paused.
//
//   Tween t = Tweens::Fade(group, 0, 0.5f).SetLoops(-1, LoopType::Yoyo).SetUpdate(true);
//   Tweens::AnchorPos(panel, {0, 200}, 1).OnComplete([this] { Restart(); });
//   t.Kill();
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/tween/easing.h"

namespace engine {

enum class LoopType { Restart = 0, Yoyo = 1 };

struct TweenState {
  Ref<Object> target;
  bool hasTarget = false;
  std::function<void()> capture;         // reads the start value when the tween starts
  std::function<void(float)> apply;      // sets the value at eased progress p (0: start, 1: target)
  std::function<void()> onComplete;
  float duration = 0;
  float delay = 0;
  float elapsed = 0;                     // within the current loop
  int loops = 1;                         // -1: forever
  int completedLoops = 0;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Linear;
  bool unscaled = false;
  bool started = false;
  bool killed = false;
  bool complete = false;
};

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> s) : s_(std::move(s)) {}

  // Number of runs (-1 forever); Yoyo runs alternate forwards and backwards.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetEase(Ease ease);
  // true: real (unscaled) time.
  Tween& SetUpdate(bool unscaledTime);
  Tween& SetDelay(float seconds);
  // Called once when the last run ends (never for endless loops, nor after Kill).
  Tween& OnComplete(std::function<void()> fn);
  // Stops the tween where it is; with `complete` it jumps to the end of the current run first and calls
  // the completion callback.
  void Kill(bool complete = false);

  bool IsActive() const;  // neither finished nor killed
  bool IsComplete() const { return s_ && s_->complete; }
  int CompletedLoops() const { return s_ ? s_->completedLoops : 0; }
  explicit operator bool() const { return IsActive(); }
  const std::shared_ptr<TweenState>& state() const { return s_; }

 private:
  std::shared_ptr<TweenState> s_;
};

}  // namespace engine
