#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

AudioSource::AudioSource() : voice_(std::make_shared<Voice>()) {
  wantsUpdate = false;
  if (Runtime::TryCurrent()) {
    system_ = &AudioSystem::Current();
    mixer_ = system_->mixer();
    mixer_->Add(voice_);
    system_->Register(this);
  }
}

AudioSource::~AudioSource() {
  if (system_) system_->Unregister(this);
  if (!mixer_) return;
  mixer_->Remove(voice_);
  for (auto& v : oneShots_) mixer_->Remove(v);
}

void AudioSource::DetachFromSystem() { system_ = nullptr; }

void AudioSource::SyncLocked() {
  voice_->SetClip(clip ? clip->data() : nullptr);
  const float v = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  voice_->volume = v;
  voice_->loop = loop;
  for (auto& s : oneShots_) s->volume = v;
}

void AudioSource::SyncToMixer() {
  if (!mixer_) return;
  std::lock_guard lock(mixer_->mutex());
  SyncLocked();
}

void AudioSource::PruneOneShots() {
  oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                 [](const std::shared_ptr<Voice>& v) { return !v->playing(); }),
                  oneShots_.end());
}

void AudioSource::Play() {
  if (!mixer_) return;
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("AudioSource on '" + (gameObject() ? gameObject()->name() : std::string()) +
                      "': cannot play while disabled or inactive");
    return;
  }
  std::lock_guard lock(mixer_->mutex());
  SyncLocked();
  if (voice_->state != Voice::State::Stopped) voice_->position = 0;
  voice_->Play();
}

void AudioSource::Stop() {
  if (!mixer_) return;
  std::vector<std::shared_ptr<Voice>> ended;
  {
    std::lock_guard lock(mixer_->mutex());
    SyncLocked();
    voice_->Stop();
    for (auto& s : oneShots_) s->Stop();
    ended.swap(oneShots_);
  }
  for (auto& s : ended) mixer_->Remove(s);
}

void AudioSource::Pause() {
  if (!mixer_) return;
  std::lock_guard lock(mixer_->mutex());
  SyncLocked();
  if (voice_->playing()) voice_->state = Voice::State::Paused;
  for (auto& s : oneShots_)
    if (s->playing()) s->state = Voice::State::Paused;
}

void AudioSource::UnPause() {
  if (!mixer_) return;
  std::lock_guard lock(mixer_->mutex());
  SyncLocked();
  if (voice_->state == Voice::State::Paused) voice_->state = Voice::State::Playing;
  for (auto& s : oneShots_)
    if (s->state == Voice::State::Paused) s->state = Voice::State::Playing;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!mixer_) return;
  const std::string owner = gameObject() ? gameObject()->name() : std::string();
  if (!oneShot) {
    Debug::LogWarning("AudioSource on '" + owner + "': PlayOneShot without a clip");
    return;
  }
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("AudioSource on '" + owner + "': cannot play while disabled or inactive");
    return;
  }
  auto v = std::make_shared<Voice>();
  v->oneShot = true;
  v->gain = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f;
  {
    std::lock_guard lock(mixer_->mutex());
    SyncLocked();
    PruneOneShots();
    v->volume = voice_->volume;
    v->SetClip(oneShot->data());
    v->Play();
    oneShots_.push_back(v);
  }
  mixer_->Add(v);
}

bool AudioSource::isPlaying() {
  if (!mixer_) return false;
  std::lock_guard lock(mixer_->mutex());
  SyncLocked();
  return voice_->playing();
}

float AudioSource::time() {
  if (!mixer_) return 0;
  std::lock_guard lock(mixer_->mutex());
  SyncLocked();
  return float(voice_->seconds());
}

void AudioSource::set_time(float seconds) {
  if (!mixer_) return;
  std::lock_guard lock(mixer_->mutex());
  SyncLocked();
  if (voice_->clip) voice_->Seek(double(seconds) * voice_->clip->frequency);
}

int AudioSource::timeSamples() {
  if (!mixer_) return 0;
  std::lock_guard lock(mixer_->mutex());
  SyncLocked();
  return int(voice_->position);
}

void AudioSource::set_timeSamples(int frames) {
  if (!mixer_) return;
  std::lock_guard lock(mixer_->mutex());
  SyncLocked();
  voice_->Seek(double(frames));
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
