#pragma once
// Tweens an interface element's scale between two values; the scene binds the operations to its controls
// or animations. With ignoreTimeScale the tween runs on real time, so it goes on while the game is paused.
//
//   pulse->StartVec = {1, 1, 1}; pulse->EndVec = {1.2f, 1.2f, 1}; pulse->Time = 0.3f;
//   pulse->ScaleToEndVector();
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

class Scale : public engine::Component {
 public:
  Scale() { wantsUpdate = false; }

  engine::Vec3 StartVec{1, 1, 1};
  engine::Vec3 EndVec{1, 1, 1};
  float Time = 0;  // seconds
  engine::Ref<engine::RectTransform> thisRect;  // own, taken when it starts
  bool ignoreTimeScale = false;
  bool automaticStart = false;

  void ScaleToEndVector();
  void ScaleToStartVector();
  void ResetScale();

  void Start() override;

 private:
  void TweenTo(const engine::Vec3& to);
};
