#pragma once
// Keeps its rectangle at a width ÷ height ratio: one side follows the other, or the rectangle fits inside
// (or covers) its parent.
//
//   auto* fit = photo->AddComponent<AspectRatioFitter>();
//   fit->aspectMode = AspectRatioFitter::AspectMode::FitInParent;
//   fit->aspectRatio = 4.0f / 3.0f;
#include "engine/core/component.h"
#include "engine/ui/layout_element.h"

namespace engine {

class AspectRatioFitter : public Component, public ILayoutController {
 public:
  enum class AspectMode { None = 0, WidthControlsHeight = 1, HeightControlsWidth = 2, FitInParent = 3, EnvelopeParent = 4 };
  AspectRatioFitter() { wantsUpdate = false; }

  AspectMode aspectMode = AspectMode::None;
  float aspectRatio = 1;

  void SetLayout(int axis) override;
  bool controlsSelf() const override { return true; }
};

}  // namespace engine
