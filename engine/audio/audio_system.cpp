#include "engine/audio/audio_system.h"

#include <algorithm>
#include <atomic>

#include "engine/audio/audio_source.h"
#include "engine/audio/silent_audio_device.h"

namespace engine {

namespace {
std::atomic<AudioSystem::DeviceOpener> g_sdlOpener{nullptr};
}  // namespace

void AudioSystem::SetSdlDeviceOpener(DeviceOpener open) { g_sdlOpener = open; }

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
  std::string error = "no SDL audio device in this build";
  DeviceOpener open = g_sdlOpener;
  auto sdl = open ? open(mixer_, &error) : nullptr;
  if (!sdl) {
    Debug::LogWarning("AudioSystem: " + error + "; playing silently");
    return false;
  }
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
  for (auto& [clip, why] : mixer_->TakeProblems())
    if (!clip->damageReported.exchange(true))
      Debug::LogWarning("AudioClip '" + (clip->source.empty() ? std::string("?") : clip->source) + "': " + why);
}

}  // namespace engine
