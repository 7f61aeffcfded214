#include "engine/audio/audio_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/content/type_registry.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& types) {
  types.Asset<AudioClip>("AudioClip").Loader({".ogg", ".wav"}, [](const std::string& file) {
    return AudioClip::LoadFile(file);
  });
  types.Component<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake);
  types.Component<AudioListener>("AudioListener");
}

}  // namespace engine
