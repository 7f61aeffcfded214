#include "app/registration.h"

#include "audio/music_types.h"
#include "catalogue/catalogue_types.h"
#include "content/content_types.h"
#include "engine/audio/audio_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/ui/ui_engine_types.h"
#include "localization/localization_types.h"
#include "quests/quests_types.h"
#include "services/services_types.h"
#include "services/hub/hub_types.h"
#include "services/analytics/analytics_types.h"
#include "shell/shell_types.h"
#include "solar/solar_motion_types.h"
#include "solar/solar_selection_types.h"
#include "ui/ui_types.h"
#include "universe/universe_types.h"

// Each module adds its registration call here, lowest layer first.
void RegisterAllTypes(engine::TypeRegistry& types) {
  (void)types;
  engine::RegisterAudioTypes(types);
  engine::RegisterPhysicsTypes(types);
  engine::RegisterRenderTypes(types);
  engine::RegisterEngineUiTypes(types);
  RegisterServicesTypes(types);
  RegisterHubTypes(types);
  RegisterAnalyticsTypes(types);
  RegisterLocalizationTypes(types);
  RegisterUiTypes(types);
  RegisterContentTypes(types);
  RegisterShellTypes(types);
  RegisterCatalogueTypes(types);
  RegisterMusicTypes(types);
  RegisterUniverseTypes(types);
  RegisterSolarMotionTypes(types);
  RegisterSolarSelectionTypes(types);
  RegisterQuestsTypes(types);
}
