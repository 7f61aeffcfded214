#pragma once
// Registers the universe view's components and assets with the content reader.
namespace engine { class TypeRegistry; }

void RegisterUniverseTypes(engine::TypeRegistry& types);
