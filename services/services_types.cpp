#include "services/services_types.h"

#include "engine/content/type_registry.h"
#include "services/auto_interstitial_scene.h"
#include "services/kiv_logger_console.h"
#include "services/kiv_parse_json_config.h"

void RegisterServicesTypes(engine::TypeRegistry& types) {
  types.Struct<AutoInterstitialScene>("AutoInterstitialScene")
      .Field("name", &AutoInterstitialScene::name)
      .Field("skip", &AutoInterstitialScene::skip);
  types.Component<KivParseJsonConfig>("KivParseJsonConfig");
  types.Component<KivLoggerConsole>("KivLoggerConsole");
}
