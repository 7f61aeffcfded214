#pragma once
// Registers every component and asset type of the application with the content loader.
namespace engine { class TypeRegistry; }

void RegisterAllTypes(engine::TypeRegistry& types);
