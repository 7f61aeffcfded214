#pragma once
// Scrolls its renderer's texture by a fixed offset in each fixed step (flowing water, drifting clouds).
//
//   water->offestValue = {0.001f, 0};
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"

class WaterSimpleScript : public engine::Component {
 public:
  engine::Ref<engine::Renderer> rend;  // own, taken when it starts
  engine::Vec2 offestValue{0, 0};      // texture offset added per fixed step

  void Start() override;
  void FixedUpdate() override;
};
