#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* t : transform()->children())
    if (RectTransform* rt = AsRect(t); rt && !LayoutUtility::IgnoresLayout(rt)) out.push_back(rt);
  return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  int a = int(childAlignment);
  return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

float LayoutGroup::OwnSize(int axis) const {
  RectTransform* rt = AsRect(transform());
  return rt ? rt->rect().size()[axis] : 0;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float surplus = OwnSize(axis) - (requiredSpaceWithoutPadding + float(PaddingOf(axis)));
  float start = float(axis == 0 ? padding.left : padding.top);
  return start + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
  SetChildAlongAxis(child, axis, pos, child->sizeDelta[axis]);
}

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::OrderedChildren() const {
  auto children = rectChildren();
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  return children;
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                 float* min, float* preferred, float* flexible) const {
  if (!controlSize) {
    *min = child->sizeDelta[axis];
    *preferred = *min;
    *flexible = 0;
  } else {
    *min = LayoutUtility::GetMinSize(child, axis);
    *preferred = LayoutUtility::GetPreferredSize(child, axis);
    *flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  if (forceExpand) *flexible = std::max(*flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float pad = float(PaddingOf(axis));
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
  bool alongOtherAxis = isVertical != (axis == 1);
  auto children = OrderedChildren();
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    ChildSizes(child, axis, control, expand, &min, &preferred, &flexible);
    if (alongOtherAxis) {
      totalMin = std::max(min + pad, totalMin);
      totalPreferred = std::max(preferred + pad, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  if (!alongOtherAxis && !children.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  SetTotals(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  float size = OwnSize(axis);
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float alignment = AlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical != (axis == 1);
  auto children = OrderedChildren();

  if (alongOtherAxis) {
    float inner = size - float(PaddingOf(axis));
    for (RectTransform* child : children) {
      float min, preferred, flexible;
      ChildSizes(child, axis, control, expand, &min, &preferred, &flexible);
      float required = std::clamp(inner, min, std::max(min, flexible > 0 ? size : preferred));
      float start = StartOffset(axis, required);
      if (control) SetChildAlongAxis(child, axis, start, required);
      else SetChildAlongAxis(child, axis, start + (required - child->sizeDelta[axis]) * alignment);
    }
    return;
  }

  const Totals& t = totals_[axis];
  float pos = float(axis == 0 ? padding.left : padding.top);
  float flexibleMultiplier = 0;
  float surplus = size - t.preferred;
  if (surplus > 0) {
    if (t.flexible == 0) pos = StartOffset(axis, t.preferred - float(PaddingOf(axis)));
    else flexibleMultiplier = surplus / t.flexible;
  }
  float minMaxLerp = 0;
  if (t.min != t.preferred) minMaxLerp = std::clamp((size - t.min) / (t.preferred - t.min), 0.0f, 1.0f);
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    ChildSizes(child, axis, control, expand, &min, &preferred, &flexible);
    float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
    if (control) SetChildAlongAxis(child, axis, pos, childSize);
    else SetChildAlongAxis(child, axis, pos + (childSize - child->sizeDelta[axis]) * alignment);
    pos += childSize + spacing;
  }
}

}  // namespace engine
