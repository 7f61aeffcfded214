#pragma once
// Builds the panel console in code when it starts: an overlay layer "ConsoleLogKiv" with a small
// scrolling log panel in the top-right corner, a resize handle at its lower-left corner, a settings
// page (which message kinds to colour, stack texts, filters, saving) and a DeviceConsole that fills
// the panel. Put a DebugLogs beside it in the scene to feed it.
//
//   scene content: an object with DebugLogs and CreateUIPanel
//   engine::GameObject* row = CreateUIPanel::LogItem(3);   // an empty red row
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

class CreateUIPanel : public engine::Component {
 public:
  inline static engine::Ref<engine::GameObject> ConsoleLogKiv;
  inline static engine::Ref<engine::GameObject> ScaleWindows;
  inline static engine::Ref<engine::GameObject> LogContainer;
  inline static engine::Ref<engine::GameObject> ScrollRect;
  inline static engine::Ref<engine::GameObject> SettingPanel;
  inline static std::string arialFont = "Arial";

  CreateUIPanel() { wantsUpdate = false; }

  void Start() override { CreateUI(); }

  void CreateUI();
  // A check box of the settings page, flipping DeviceConsole::SETLOG[nameKey]; its anchor is at
  // (minX, maxY) of the parent (fractions), its place (xx, yy) from there.
  static engine::GameObject* CreateSettingPanel(const std::string& nameKey, bool val, float yy,
                                                engine::GameObject* parent, float maxY, float minX, float xx);
  // The filter list under `Parent`: an input field adding filters, then one check box per filter.
  static void Filterview(engine::GameObject* Parent);
  // A new, unparented row of the given kind.
  static engine::GameObject* LogItem(int typelog);
  // The text child `name` of a row, or nullptr.
  static engine::Text* RowText(engine::GameObject* row, const std::string& name);

 private:
  static engine::GameObject* BuildRoot();
  static engine::GameObject* BuildScrollView(engine::GameObject* root);
  static void BuildHandle(engine::GameObject* root);
  static void BuildSettingsButton(engine::GameObject* scroll);
  static void BuildSettingPage(engine::GameObject* root);
  enum class SwitchTarget { Log, Filter };
  static engine::GameObject* CheckBox(const std::string& nameKey, bool val, float yy, engine::GameObject* parent,
                                      float maxY, float minX, float xx, SwitchTarget target);
  static void OnSwitch(const std::string& key, bool on, SwitchTarget target, engine::GameObject* box);
  static void AddFilter(const std::string& typed, engine::GameObject* list);
  static void RebuildFilters(engine::GameObject* list);
};
