#include "app/registration.h"

#include "content/content_types.h"
#include "engine/audio/audio_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "services/services_types.h"
#include "services/hub/hub_types.h"
#include "services/analytics/analytics_types.h"

// Each module adds its registration call here, lowest layer first.
void RegisterAllTypes(engine::TypeRegistry& types) {
  (void)types;
  engine::RegisterAudioTypes(types);
  engine::RegisterPhysicsTypes(types);
  engine::RegisterRenderTypes(types);
  RegisterServicesTypes(types);
  RegisterHubTypes(types);
  RegisterAnalyticsTypes(types);
  RegisterContentTypes(types);
}
