#pragma once
// Registers the music and sound components for content files, and the methods buttons bind to.
namespace engine { class TypeRegistry; }

void RegisterMusicTypes(engine::TypeRegistry& types);
