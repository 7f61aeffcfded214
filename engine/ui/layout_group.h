#pragma once
// Layout groups arrange the active children of their object; each child's size comes from its layout
// sizes (LayoutUtility) when the group controls it, and spare space goes to flexible children.
//
//   auto* row = go->AddComponent<HorizontalLayoutGroup>();
//   row->spacing = 8; row->padding = {10, 10, 5, 5};
//   row->childAlignment = TextAnchor::MiddleLeft;
//   row->childForceExpandWidth = false;
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"

namespace engine {

class RectTransform;

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  LayoutGroup() { wantsUpdate = false; }
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  float minSize(int axis) const override { return totals_[axis].min; }
  float preferredSize(int axis) const override { return totals_[axis].preferred; }
  float flexibleSize(int axis) const override { return totals_[axis].flexible; }

  // The children the group arranges, in sibling order.
  std::vector<RectTransform*> rectChildren() const;

 protected:
  struct Totals {
    float min = 0, preferred = 0, flexible = 0;
  };
  void SetTotals(int axis, float min, float preferred, float flexible) { totals_[axis] = {min, preferred, flexible}; }
  float AlignmentOnAxis(int axis) const;
  // Offset from the left (axis 0) or top (axis 1) edge that aligns content of the given size.
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
  int PaddingOf(int axis) const { return axis == 0 ? padding.horizontal() : padding.vertical(); }
  float OwnSize(int axis) const;
  // Places a child `pos` from the left or top edge, with a size or keeping its own.
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos);

  Totals totals_[2];
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool reverseArrangement = false;

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void ChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float* min, float* preferred,
                  float* flexible) const;
  std::vector<RectTransform*> OrderedChildren() const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInput(int axis) override { CalcAlongAxis(axis, false); }
  void SetLayout(int axis) override { SetChildrenAlongAxis(axis, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInput(int axis) override { CalcAlongAxis(axis, true); }
  void SetLayout(int axis) override { SetChildrenAlongAxis(axis, true); }
};

}  // namespace engine
