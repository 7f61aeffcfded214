#include "content/plugin_stand_ins.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/gui/gui.h"

namespace {

// The first instance wins and survives scene changes; later copies remove their own object.
template <class T>
bool ClaimInstance(T* self, engine::Ref<T>& instance, const char* plugin) {
  if (instance && instance.get() != self) {
    engine::Destroy(self->gameObject());
    return false;
  }
  instance = self;
  engine::DontDestroyOnLoad(self->gameObject());
  engine::Debug::Log(std::string(plugin) + " stand-in created on '" + self->gameObject()->name() + "'");
  return true;
}

// The plugins' own debug menus come with the plugins; until then the menu area says so.
void DrawPlaceholderMenu(const char* plugin) {
  const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
  engine::GUIStyle style = engine::GUI::skin().label;
  style.alignment = engine::TextAnchor::MiddleCenter;
  engine::GUI::Label({w / 2, h / 8, w / 2, h / 4}, std::string(plugin) + " debug menu (stand-in)", style);
}

}  // namespace

void KivEventsStandIn::OnApplicationInactive() {
  ++applicationInactiveCalls;
  engine::Debug::Log("KivEvents stand-in: application inactive");
}

void KivEventsStandIn::DrawDebugMenu() { DrawPlaceholderMenu("KivEvents"); }
void KivEventsStandIn::CloseDebugMenu() { ccDebugMenu = false; }

void KivEventsStandIn::ResetForTests() {
  Instance.reset();
  customCodeEnable = ccDebugMode = ccDebugMenu = ccAutoInterstitial = ccCrossAd = ccAdAtStart = ccAutoPause = false;
  ccAutoInterstitialScenes.clear();
  ccStartScreenOpacity = 0.95f;
  applicationInactiveCalls = 0;
}

void KivEventsStandIn::Awake() { ClaimInstance(this, Instance, "KivEvents"); }

void EventManagerStandIn::DrawDebugMenu() { DrawPlaceholderMenu("Tallyon"); }
void EventManagerStandIn::CloseDebugMenu() { ccDebugMenu = false; }

void EventManagerStandIn::ResetForTests() {
  Instance.reset();
  customCodeEnable = ccDebugMode = ccDebugMenu = false;
}

void EventManagerStandIn::Awake() { ClaimInstance(this, Instance, "EventManager"); }

void CustomQualitySetupStandIn::ResetForTests() {
  Instance.reset();
  customCodeEnable = ccCustomMode = false;
}

void CustomQualitySetupStandIn::Awake() { ClaimInstance(this, Instance, "CustomQualitySetup"); }

void KivLoggerConsoleStandIn::ResetForTests() { Instance.reset(); }

void KivLoggerConsoleStandIn::Awake() { ClaimInstance(this, Instance, "KivLoggerConsole"); }
