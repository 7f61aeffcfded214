#pragma once
// Stand-ins for the service plugins the resource manager creates, until the plugins themselves are
// built: each keeps a single live instance that survives scene changes, logs its creation and holds
// the settings the manager forwards into the plugin. The log console's settings already live on
// KivLoggerConsole, so its stand-in only marks the object.
//
//   KivEventsStandIn::ccDebugMode        // what the manager forwarded last
//   KivEventsStandIn::Instance->DrawDebugMenu();
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "services/auto_interstitial_scene.h"

// The native services hub.
class KivEventsStandIn : public engine::Component {
 public:
  inline static engine::Ref<KivEventsStandIn> Instance;
  inline static bool customCodeEnable = false;
  inline static bool ccDebugMode = false;
  inline static bool ccDebugMenu = false;
  inline static bool ccAutoInterstitial = false;
  inline static std::vector<AutoInterstitialScene> ccAutoInterstitialScenes;
  inline static bool ccCrossAd = false;
  inline static bool ccAdAtStart = false;
  inline static float ccStartScreenOpacity = 0.95f;
  inline static bool ccAutoPause = false;
  inline static int applicationInactiveCalls = 0;

  static void OnApplicationInactive();
  void DrawDebugMenu();
  void CloseDebugMenu();  // leaves the plugin's menu: ccDebugMenu off
  static void ResetForTests();

  void Awake() override;
};

// The analytics service.
class EventManagerStandIn : public engine::Component {
 public:
  inline static engine::Ref<EventManagerStandIn> Instance;
  inline static bool customCodeEnable = false;
  inline static bool ccDebugMode = false;
  inline static bool ccDebugMenu = false;

  void DrawDebugMenu();
  void CloseDebugMenu();
  static void ResetForTests();

  void Awake() override;
};

// The quality setup.
class CustomQualitySetupStandIn : public engine::Component {
 public:
  inline static engine::Ref<CustomQualitySetupStandIn> Instance;
  inline static bool customCodeEnable = false;
  inline static bool ccCustomMode = false;

  static void ResetForTests();

  void Awake() override;
};

// The log console's on-screen display.
class KivLoggerConsoleStandIn : public engine::Component {
 public:
  inline static engine::Ref<KivLoggerConsoleStandIn> Instance;

  static void ResetForTests();

  void Awake() override;
};
