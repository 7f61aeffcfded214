#pragma once
// Registers the Solar System camera, motion and light components with their fields.
namespace engine { class TypeRegistry; }

void RegisterSolarMotionTypes(engine::TypeRegistry& types);
