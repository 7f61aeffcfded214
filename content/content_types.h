#pragma once
// Registers the content-delivery components (the start-up host and the plugin stand-ins).
namespace engine { class TypeRegistry; }

void RegisterContentTypes(engine::TypeRegistry& types);
