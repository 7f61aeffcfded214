#pragma once
// Registers the rendering component, asset, struct and enum types for content files.
namespace engine { class TypeRegistry; }

namespace engine {
void RegisterRenderTypes(TypeRegistry& types);
}  // namespace engine
