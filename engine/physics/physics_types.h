#pragma once
// Registers the hit shapes for content files.
namespace engine {

class TypeRegistry;
void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace engine
