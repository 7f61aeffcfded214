#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/audio/silent_audio_device.h"

namespace engine {

AudioSystem::AudioSystem()
    : mixer_(std::make_shared<Mixer>()), device_(std::make_unique<SilentAudioDevice>(mixer_)) {}

AudioSystem::~AudioSystem() {
  device_.reset();  // stops the audio thread before anything it reads goes away
  for (AudioSource* s : sources_) s->DetachFromSystem();
}

AudioSystem& AudioSystem::Current() { return Runtime::Current().GetService<AudioSystem>(); }

bool AudioSystem::SetDevice(AudioDeviceKind kind) {
  if (kind == device_->kind()) return true;
  if (kind == AudioDeviceKind::Silent) {
    device_ = std::make_unique<SilentAudioDevice>(mixer_);
    return true;
  }
  std::string error;
  auto sdl = SdlAudioDevice::Open(mixer_, &error);
  if (!sdl) {
    Debug::LogWarning("AudioSystem: " + error + "; playing silently");
    return false;
  }
  Debug::Log("AudioSystem: SDL audio on driver '" + sdl->driver() + "' at " + std::to_string(sdl->sampleRate()) +
             " Hz");
  device_ = std::move(sdl);
  return true;
}

void AudioSystem::Register(AudioSource* s) { sources_.push_back(s); }

void AudioSystem::Unregister(AudioSource* s) {
  sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end());
}

void AudioSystem::OnFrameBegin() {
  for (AudioSource* s : sources_) s->SyncToMixer();
  device_->OnFrame(Runtime::Current().time.unscaledDeltaTime);
}

}  // namespace engine
