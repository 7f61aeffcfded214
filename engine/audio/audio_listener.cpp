#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace engine {

bool AudioListener::pause() { return AudioSystem::Current().mixer()->paused(); }
void AudioListener::set_pause(bool paused) { AudioSystem::Current().mixer()->SetPaused(paused); }
float AudioListener::volume() { return AudioSystem::Current().mixer()->volume(); }
void AudioListener::set_volume(float v) { AudioSystem::Current().mixer()->SetVolume(v); }

}  // namespace engine
