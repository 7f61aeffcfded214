#include "shell/osx_handler.h"

#include "engine/core/application.h"
#include "engine/core/first_instance.h"
#include "engine/core/game_object.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_style.h"

OSXHandler::OSXHandler() = default;
OSXHandler::~OSXHandler() = default;

// Detached before it is marked: marking keeps a whole root alive, and only this object should stay.
void OSXHandler::Awake() {
  if (engine::Application::platform() != engine::RuntimePlatform::OSXPlayer) {
    engine::Destroy(gameObject());
    return;
  }
  if (!engine::ClaimFirstInstance(Instance, this, engine::InstanceRoot::Detach)) return;
  style = std::make_unique<engine::GUIStyle>(engine::GUI::skin().label);
  style->normal.textColor = color;
}

void OSXHandler::OnGUI() {
  if (style) engine::GUI::Label(rect, text, *style);
}
