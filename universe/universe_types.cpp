#include "universe/universe_types.h"

#include "engine/content/type_registry.h"
#include "universe/universe_select_obj_event.h"

void RegisterUniverseTypes(engine::TypeRegistry& types) {
  types.Asset<UniverseSelectObjEvent>("UniverseSelectObjEvent").Field("description", &UniverseSelectObjEvent::description);
}
