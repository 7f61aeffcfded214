#pragma once
// The per-runtime service that advances tweens at the start of every frame.
#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/tween/tween.h"

namespace engine {

class TweenRunner : public Service {
 public:
  static TweenRunner& Current();

  Tween Add(std::shared_ptr<TweenState> s);
  // Kills every tween of `target`; returns how many there were.
  int KillTarget(const Object* target, bool complete);
  int activeCount() const;

  // Advances one tween by dt seconds of its clock.
  static void Advance(TweenState& s, float dt);
  static void KillState(TweenState& s, bool complete);

  void OnFrameBegin() override;

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
