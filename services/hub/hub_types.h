#pragma once
// Content-file types of the native services hub: KivEvents, its scene entries, the notices and buttons.
namespace engine { class TypeRegistry; }

void RegisterHubTypes(engine::TypeRegistry& types);
