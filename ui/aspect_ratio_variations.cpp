#include "ui/aspect_ratio_variations.h"

#include <cmath>
#include <limits>

#include "engine/core/application.h"
#include "engine/core/log.h"

float AspectRatioOf(Aspects a) {
  switch (a) {
    case Aspects::PortraitIPhone: return 0.562f;
    case Aspects::PortraitIpad: return 0.75f;
    case Aspects::PortraitIphoneX: return 0.462f;
    case Aspects::LandscapeIPhone: return 1.779f;
    case Aspects::LandscapeIpad: return 1.333f;
    case Aspects::LandscapeIphoneX: return 2.164f;
    case Aspects::Custom: break;
  }
  return std::numeric_limits<float>::quiet_NaN();
}

const char* AspectsName(Aspects a) {
  switch (a) {
    case Aspects::PortraitIPhone: return "PortraitIPhone";
    case Aspects::PortraitIpad: return "PortraitIpad";
    case Aspects::PortraitIphoneX: return "PortraitIphoneX";
    case Aspects::LandscapeIPhone: return "LandscapeIPhone";
    case Aspects::LandscapeIpad: return "LandscapeIpad";
    case Aspects::LandscapeIphoneX: return "LandscapeIphoneX";
    case Aspects::Custom: return "Custom";
  }
  return "?";
}

void AspectRatioConfig::UpdateRatio() {
  if (aspectEnum != Aspects::Custom) aspectRatio = AspectRatioOf(aspectEnum);
}

AspectRatioVariations::AspectRatioVariations() {
  wantsUpdate = false;
  for (Aspects a : {Aspects::PortraitIPhone, Aspects::PortraitIpad, Aspects::PortraitIphoneX}) {
    AspectRatioConfig c;
    c.aspectEnum = a;
    c.UpdateRatio();
    Configs.push_back(c);
  }
}

void AspectRatioVariations::Start() { UpdateAspectRatio(); }

void AspectRatioVariations::UpdateAspectRatio() {
  // The engine never edits scenes while not playing, so the edit-mode guard has nothing to stop here.
  int h = engine::Screen::height();
  if (h <= 0 || Configs.empty()) return;
  float r = float(engine::Screen::width()) / float(h);
  // Ratios follow the table (a file may name the member only); the first of equally close entries wins.
  size_t best = 0;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < Configs.size(); ++i) {
    Configs[i].UpdateRatio();
    float d = std::fabs(r - Configs[i].aspectRatio);
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  engine::GameObject* chosen = Configs[best].panel.get();
  for (AspectRatioConfig& c : Configs) {
    engine::GameObject* p = c.panel.get();
    if (!p) continue;
    bool on = p == chosen;
    if (p->activeSelf() != on) p->SetActive(on);
  }
}

void AspectRatioVariations::OnValidate() {
  for (size_t i = 0; i < Configs.size(); ++i) {
    Configs[i].UpdateRatio();
    if (!Configs[i].panel)
      engine::Debug::LogError(std::string(AspectsName(Configs[i].aspectEnum)) + "  index " + std::to_string(i) + " empty panel");
  }
}
