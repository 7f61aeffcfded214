#pragma once
// Stand-ins for the service plugins the resource manager creates, until the plugins themselves are
// built: each keeps a single live instance that survives scene changes, logs its creation and holds
// the settings the manager forwards into the plugin.
//
//   CustomQualitySetupStandIn::ccCustomMode   // what the manager forwarded last
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

// The quality setup.
class CustomQualitySetupStandIn : public engine::Component {
 public:
  inline static engine::Ref<CustomQualitySetupStandIn> Instance;
  inline static bool customCodeEnable = false;
  inline static bool ccCustomMode = false;

  static void ResetForTests();

  void Awake() override;
};
