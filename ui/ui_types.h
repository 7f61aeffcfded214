#pragma once
// Registers the interface framework's components, assets and enums for content files, and its methods
// that content may bind to UI notifications.
namespace engine { class TypeRegistry; }

void RegisterUiTypes(engine::TypeRegistry& types);
