#include "engine/ui/content_size_fitter.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void ContentSizeFitter::SetLayout(int axis) {
  FitMode fit = axis == 0 ? horizontalFit : verticalFit;
  RectTransform* rt = AsRect(transform());
  if (fit == FitMode::Unconstrained || !rt) return;
  float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis(axis), size);
}

}  // namespace engine
