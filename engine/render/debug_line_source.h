#pragma once
// Puts the debug lines of the current runtime in each camera's draw list: every line a quad two
// pixels wide facing the camera, blended, tested against depth like any transparent surface.
//
//   DebugLineSource lines;
//   lines.lines = rt.FindService<DebugLines>();   // nullptr: nothing to draw
//   lines.Submit(drawList, context);
#include "engine/core/debug_lines.h"
#include "engine/render/draw_list.h"

namespace engine {

class DebugLineSource : public DrawSource {
 public:
  static constexpr float kWidthPixels = 2;
  const DebugLines* lines = nullptr;
  void Submit(DrawList& list, const DrawContext& context) const override;
  bool SubmitsBlendedQuadsOnly() const override { return true; }
};

}  // namespace engine
