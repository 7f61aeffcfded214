#pragma once
// Registers the clips (read from .ogg and .wav resources), sources and listener for content files.
namespace engine {

class TypeRegistry;
void RegisterAudioTypes(TypeRegistry& types);

}  // namespace engine
