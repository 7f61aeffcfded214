#pragma once
// Moves its object aside while a panel is open (to standartPos) and back when it closes (to defaultPos),
// following the panel channel.
//
//   shift->standartPos = {-3, 0, 0}; shift->openPanelEvent = panelChannel;
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "shell/change_value_events.h"

class ShiftObject : public engine::Component {
 public:
  ShiftObject() { wantsUpdate = false; }

  engine::Vec3 defaultPos{0, 0, 0};
  engine::Vec3 standartPos{0, 0, 0};
  engine::Ref<engine::Transform> thisTransform;  // own, found at creation
  std::shared_ptr<ChangeBoolValueEvent> openPanelEvent;

  void ChangePos(bool open);
  engine::Vec3 GetPos() const { return standartPos; }

  void Awake() override;
  void OnDestroy() override;
};
