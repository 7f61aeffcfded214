/*
 * Makes the service components and one plain struct known to the type registry under the names
 * that content files use. Each field entry ties a content name to a member pointer, so renaming a
 * C++ member leaves existing content valid, while changing the string does not. Types registered
 * without fields can be named by content but expose no values to it.
 */
#include "services/services_types.h"

#include "engine/content/type_registry.h"
#include "services/auto_interstitial_scene.h"
#include "services/button_logger.h"
#include "services/create_ui_panel.h"
#include "services/debug_logs.h"
#include "services/device_console.h"
#include "services/kiv_logger_console.h"
#include "services/kiv_parse_json_config.h"
#include "services/simple_fps_counter.h"

void RegisterServicesTypes(engine::TypeRegistry& types) {
  types.Struct<AutoInterstitialScene>("AutoInterstitialScene")
      .Field("name", &AutoInterstitialScene::name)
      .Field("skip", &AutoInterstitialScene::skip);
  // No fields, because the class has only static data, which is shared by the whole process and
  // not set per object.
  types.Component<KivParseJsonConfig>("KivParseJsonConfig");
  types.Component<KivLoggerConsole>("KivLoggerConsole")
      .Field("enableConsole", &KivLoggerConsole::enableConsole)
      .Field("fontSize", &KivLoggerConsole::fontSize)
      .Field("checkboxTrueAsset", &KivLoggerConsole::checkboxTrueAsset)
      .Field("checkboxFalseAsset", &KivLoggerConsole::checkboxFalseAsset);
  types.Component<ButtonLogger>("ButtonLogger")
      .Field("button", &ButtonLogger::button)
      .Field("image", &ButtonLogger::image);
  // InfoRect is kept in code: content sets where the label goes by its depth and refresh only.
  types.Component<SimpleFpsCounter>("SimpleFpsCounter")
      .Field("Depth", &SimpleFpsCounter::Depth)
      .Field("RefreshRate", &SimpleFpsCounter::RefreshRate)
      .Field("FontSize", &SimpleFpsCounter::FontSize)
      .Field("FontColor", &SimpleFpsCounter::FontColor);
  types.Component<DebugLogs>("DebugLogs");
  types.Component<DeviceConsole>("DeviceConsole");
  types.Component<CreateUIPanel>("CreateUIPanel");
}
