#pragma once
// Registers the engine's UI component, asset, struct and enum types for content files, and the UI methods
// that content may bind to notifications.
namespace engine {

class TypeRegistry;

void RegisterEngineUiTypes(TypeRegistry& types);

}  // namespace engine
