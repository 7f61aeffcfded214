#pragma once
// The panel console's rows: turns DebugLogs records into coloured rows of CreateUIPanel's log
// container, by default only the messages that carry an enabled filter key (SETFIL, "Tallyon: "),
// keeps at most MaxCharCount characters on screen, resizes the panel by its handle and saves the
// filtered messages to a file in the persistent data folder.
//
//   DeviceConsole::SETLOG.Set("filter", false);   // show every message, prefixed
//   DeviceConsole::SaveLog();                    // <data>/<product name><seconds>.txt
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "services/debug_logs.h"

// Switches by name in the order they were added (the settings page lists them in that order).
struct ConsoleSwitches {
  std::vector<std::pair<std::string, bool>> entries;

  bool Get(const std::string& key) const;
  void Set(const std::string& key, bool on);  // adds an absent key at the end
  bool Has(const std::string& key) const;
  bool AnyOn() const;
};

class DeviceConsole : public engine::Component {
 public:
  static inline ConsoleSwitches SETLOG{{{"log", false},
                                        {"warning", false},
                                        {"error", false},
                                        {"assert", false},
                                        {"exception", false},
                                        {"stacktrace", false},
                                        {"active", false},
                                        {"filter", true}}};
  static inline ConsoleSwitches SETFIL{{{"Tallyon: ", true}, {"test", false}}};
  static inline std::vector<std::string> LogAnalitiData;  // messages that passed a filter
  static constexpr int MaxCharCount = 15000;
  static inline engine::Ref<DeviceConsole> Instance;

  std::vector<engine::Ref<engine::GameObject>> logs;  // rows shown, oldest first
  int curCharCount = 0;
  engine::Ref<engine::RectTransform> rectTransform;   // the resize handle

  DeviceConsole() { wantsUpdate = false; }

  void PrintToConsole(const DebugLogs::Log& log, const std::string& prefix);
  void AddLogToContainer(int typelog, const std::string& text, const std::string& text2);
  void PrintLogs();
  void DestroyLogs();
  void OnDrag(const engine::PointerEventData& eventData);
  // Writes LogAnalitiData, one message a line; false (with an error naming the file) when it cannot.
  static bool SaveLog();
  static void ResetForTests();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnLogAdded(const DebugLogs::Log& log) { PrintToConsole(log, ""); }
  void OnLogsCleared() { DestroyLogs(); }
  static int RowKind(engine::LogType type);

  engine::Ref<DebugLogs> source_;
};
