#pragma once
// Moves or re-anchors an element on tall notched phones (CustomDeviceType::GetIphoneX), once at creation.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

class IphoneXReposition : public engine::Component {
 public:
  IphoneXReposition() { wantsUpdate = false; }

  bool isPositionChange = false;
  engine::Vec3 newPosition{0, 0, 0};         // local position
  bool isAnchorePositionChange = false;
  engine::Vec3 newAnchorePosition{0, 0, 0};  // x and y: the anchored position
  bool isAnchorsChange = false;
  engine::Vec2 anchoreMin{0, 0};
  engine::Vec2 anchoreMax{1, 1};
  bool isOffetChange = false;
  engine::Vec2 offsetMin{0, 0};
  engine::Vec2 offsetMax{0, 0};
  engine::Ref<engine::RectTransform> rect;

  void Awake() override;
  // Applies the switched-on groups, in the order of the fields.
  void Apply();
};
