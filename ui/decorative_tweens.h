#pragma once
// Decorative loops on UI elements: a pulsing opacity, a breathing scale, a glide to a target that repeats,
// and a back-and-forth drift along x.
#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

// After `startWait` seconds of game time, fades the element's opacity (its CanvasGroup, else its graphic)
// to targetAlpha over `time` seconds and back, forever.
class TweenAlpha : public engine::Component {
 public:
  TweenAlpha() { wantsUpdate = false; }
  float targetAlpha = 0;
  float time = 1;
  float startWait = 0.5f;
  engine::Ref<engine::RectTransform> rectTransform;

  void Start() override;

 private:
  engine::Coroutine Run();
};

// Scales the element to targetScale over `time` seconds and back, forever.
class TweenScale : public engine::Component {
 public:
  TweenScale() { wantsUpdate = false; }
  engine::Vec3 targetScale{1, 1, 1};
  float time = 1;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Vec3 saveScale{1, 1, 1};

  void Start() override;
};

// Waits `delay` seconds, glides to target's local position over `time` seconds, jumps back and repeats.
class TweenMovePosition : public engine::Component {
 public:
  TweenMovePosition() { wantsUpdate = false; }
  engine::Ref<engine::Transform> target;
  float time = 1;
  float delay = 3;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Vec3 startPos{0, 0, 0};

  void Restart();
  engine::Coroutine StartMove();

  void Start() override;
  void OnDisable() override;

 private:
  engine::CoroutineRef wait_;
};

// Each time it is enabled: moves the object's local x to posX over `time` seconds and back, forever, on
// real time. Every enable adds one more such tween.
class GlidePingPongMove : public engine::Component {
 public:
  GlidePingPongMove() { wantsUpdate = false; }
  float posX = 0;
  float time = 10;

  void OnEnable() override;
};
