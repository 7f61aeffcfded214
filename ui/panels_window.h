#pragma once
// Puts the scene's shared panels into this window whenever its focus changes or it is hidden, and points
// their window-aware buttons to this window, so a shared back button closes the window that shows it.
#include <vector>

#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "ui/panels_agregator.h"
#include "ui/window.h"
#include "ui/window_buttons.h"

class PanelsWindow : public engine::Component {
 public:
  PanelsWindow() { wantsUpdate = false; }

  std::vector<engine::TemplateRef> prefabs;  // editor-set panel templates
  engine::Ref<PanelsAgregator> _panelsAgregator;
  engine::Ref<Window> _window;
  std::vector<engine::Ref<ButtonBaseBehaviour>> buttonsInPanel;

  void PlacePanels();

  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnFocusChanged(bool) { PlacePanels(); }
  engine::GameObject* PanelFor(const engine::TemplateRef& tpl);
  bool started_ = false;
};
