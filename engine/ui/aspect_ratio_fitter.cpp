/*
 * Derives one side of the rectangle from its other side, or both from the parent, during the
 * layout pass of the axis concerned.
 */
#include "engine/ui/aspect_ratio_fitter.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void AspectRatioFitter::SetLayout(int axis) {
  RectTransform* rt = AsRect(transform());
  if (!rt || aspectRatio <= 0) return;
  using A = RectTransform::Axis;
  switch (aspectMode) {
    case AspectMode::None: return;
    case AspectMode::WidthControlsHeight:
      if (axis == 1) rt->SetSizeWithCurrentAnchors(A::Vertical, rt->rect().width / aspectRatio);
      return;
    case AspectMode::HeightControlsWidth:
      if (axis == 0) rt->SetSizeWithCurrentAnchors(A::Horizontal, rt->rect().height * aspectRatio);
      return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: break;
  }
  // Both sides are set in the horizontal pass, which leaves nothing for the vertical one.
  if (axis != 0) return;
  RectTransform* parent = rt->parentRect();
  if (!parent) return;
  Vec2 p = parent->rect().size();
  // With anchors stretched to the parent's corners, sizeDelta is the difference from the parent's
  // size.
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  rt->anchoredPosition = {0, 0};
  rt->sizeDelta = {0, 0};
  // Fitting matches the parent's tighter side, enveloping its looser one.
  bool matchHeight = (p.y * aspectRatio < p.x) == (aspectMode == AspectMode::FitInParent);
  // For a 200 x 100 parent and ratio 1, fitting takes this branch: x = 100 - 200 = -100, a 100 x
  // 100 rectangle. Enveloping takes the other: y = 200 - 100 = 100, giving 200 x 200.
  if (matchHeight) rt->sizeDelta.x = p.y * aspectRatio - p.x;
  else rt->sizeDelta.y = p.x / aspectRatio - p.y;
}

}  // namespace engine
