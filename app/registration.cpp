#include "app/registration.h"

#include "content/content_types.h"
#include "engine/audio/audio_types.h"
#include "services/services_types.h"

// Each module adds its registration call here, lowest layer first.
void RegisterAllTypes(engine::TypeRegistry& types) {
  (void)types;
  engine::RegisterAudioTypes(types);
  RegisterServicesTypes(types);
  RegisterContentTypes(types);
}
