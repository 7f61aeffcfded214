#pragma once
// Sizes that layout groups and fitters read from UI elements, and the LayoutElement component that
// overrides them.
//
//   auto* le = go->AddComponent<LayoutElement>();
//   le->preferredHeight = 80;   // rows of a vertical list are 80 high
//   le->flexibleWidth = 1;      // and share the spare width
//   float h = LayoutUtility::GetPreferredSize(rt, 1);
#include "engine/core/component.h"

namespace engine {

class RectTransform;

// Implemented by components that report sizes (text, image, layout groups, LayoutElement).
// Axis 0 is horizontal, 1 vertical. A negative value means "not set by this component".
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // Called bottom-up before the sizes of `axis` are read (widths are known when heights are computed).
  virtual void CalculateLayoutInput(int axis) { (void)axis; }
  virtual float minSize(int axis) const = 0;
  virtual float preferredSize(int axis) const = 0;
  virtual float flexibleSize(int axis) const = 0;
  // Among several components of one object the highest priority that sets a value wins.
  virtual int layoutPriority() const { return 0; }
};

// Implemented by components that set sizes: layout groups (their children) and fitters (themselves).
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayout(int axis) = 0;
  // Fitters size their own object and run before the groups of the same object.
  virtual bool controlsSelf() const { return false; }
};

class LayoutElement : public Component, public ILayoutElement {
 public:
  LayoutElement() { wantsUpdate = false; }
  bool ignoreLayout = false;  // layout groups skip this element
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
  int priority = 1;

  float minSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
  float preferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
  float flexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
  int layoutPriority() const override { return priority; }
};

struct LayoutUtility {
  static float GetMinSize(RectTransform* rt, int axis);
  // Never below the minimum size.
  static float GetPreferredSize(RectTransform* rt, int axis);
  static float GetFlexibleSize(RectTransform* rt, int axis);
  // True when a layout group should leave the element alone (inactive, or LayoutElement.ignoreLayout).
  static bool IgnoresLayout(RectTransform* rt);
};

}  // namespace engine
