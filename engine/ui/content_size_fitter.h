#pragma once
// Sizes its own rectangle to the minimum or preferred size of what is on the object (a text, an image,
// a layout group of rows).
//
//   auto* fit = list->AddComponent<ContentSizeFitter>();
//   fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;   // the list grows with its rows
#include "engine/core/component.h"
#include "engine/ui/layout_element.h"

namespace engine {

class ContentSizeFitter : public Component, public ILayoutController {
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
  ContentSizeFitter() { wantsUpdate = false; }

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayout(int axis) override;
  bool controlsSelf() const override { return true; }
};

}  // namespace engine
