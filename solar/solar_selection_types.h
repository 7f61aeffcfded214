#pragma once
// Registers the Solar System scene's selection and panel components, assets and records with the
// content reader, and their methods that scene bindings call.
namespace engine { class TypeRegistry; }

void RegisterSolarSelectionTypes(engine::TypeRegistry& types);
