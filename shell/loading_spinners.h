#pragma once
// Spinning parts of the loading screen.
//   Loading           -speed degrees about its own z axis every frame (a fixed step, not timed)
//   LoadingIndicator  speed degrees per second about its own forward axis
//   NURotator         SpeedVector degrees per second per axis, in its own space
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

class Loading : public engine::Component {
 public:
  float speed = 5;
  engine::Ref<engine::RectTransform> rect;  // own, found at creation

  void Awake() override;
  void Update() override;
};

class LoadingIndicator : public engine::Component {
 public:
  float speed = 0;
  engine::Ref<engine::Transform> tform;  // own, taken when it starts

  void Start() override;
  void Update() override;
};

class NURotator : public engine::Component {
 public:
  engine::Vec3 SpeedVector{0, 0, 0};
  engine::Ref<engine::RectTransform> rt;  // own, taken when it starts

  void Start() override;
  void Update() override;
};
