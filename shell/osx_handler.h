#pragma once
// A build label for the desktop macOS player: one instance for the run, drawn with the immediate-mode
// GUI in `rect`. On every other platform it removes itself at creation.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/rect.h"

namespace engine { struct GUIStyle; }

class OSXHandler : public engine::Component {
 public:
  OSXHandler();
  ~OSXHandler() override;

  std::string text = "OS X Build";
  engine::Rect rect{0, 0, 100, 100};
  engine::Color color = engine::Color::Clear();
  std::unique_ptr<engine::GUIStyle> style;  // built at creation, normal text colour `color`

  inline static engine::Ref<OSXHandler> Instance;

  void Awake() override;
  void OnGUI() override;
};
