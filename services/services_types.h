#pragma once
// Registers the service layer's components and structs for content files.
namespace engine { class TypeRegistry; }

void RegisterServicesTypes(engine::TypeRegistry& types);
