#include "audio/custom_audio_source.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "shell/settings.h"

void CustomAudioSource::Start() {
  source = GetComponent<engine::AudioSource>();
  if (!source) {
    engine::Destroy(this);
    return;
  }
  preferredVolume = source->volume;
  Settings::SoundVolumeChanged.Add(this, &CustomAudioSource::HandleSoundVolumeChanged);
  Settings::SoundChanged.Add(this, &CustomAudioSource::HandleSoundChanged);
  if (!AutoPlay) {
    source->set_enabled(false);
    return;
  }
  if (DelayedStart > 0) {
    source->set_enabled(false);
    Schedule(DelayedStart, &CustomAudioSource::InternalPlay);
    return;
  }
  InternalPlay();
}

void CustomAudioSource::OnDisable() {
  Settings::SoundVolumeChanged.Remove(this, &CustomAudioSource::HandleSoundVolumeChanged);
  Settings::SoundChanged.Remove(this, &CustomAudioSource::HandleSoundChanged);
}

void CustomAudioSource::Play() {
  if (DelayedStart > 0) Schedule(DelayedStart, &CustomAudioSource::InternalPlay);
  else InternalPlay();
}

void CustomAudioSource::Stop() {
  CancelScheduled();
  if (source) source->Stop();
  if (DestroyOnEnd) engine::Destroy(gameObject());
}

void CustomAudioSource::Pause() {
  CancelScheduled();
  if (!source) return;
  if (source->isPlaying()) needToContinue = true;
  source->Pause();
}

void CustomAudioSource::Resume() {
  if (!needToContinue) return;
  needToContinue = false;
  InternalPlay();
}

void CustomAudioSource::HandleSoundVolumeChanged() {
  if (source) source->volume = preferredVolume * Settings::SoundVolume();
}

void CustomAudioSource::HandleSoundChanged() {
  if (source) source->set_enabled(Settings::SoundEnabled());
}

void CustomAudioSource::InternalPlay() {
  if (!source) return;
  if (Settings::SoundEnabled()) {
    if (CustomLoop && !LoopSounds.empty()) {
      std::uniform_int_distribution<size_t> pick(0, LoopSounds.size() - 1);
      source->clip = LoopSounds[pick(engine::Random::Engine())];
    }
    source->set_enabled(true);
    source->Play();
  } else {
    source->set_enabled(false);
  }
  if (CustomLoop) Schedule(LoopInterval, &CustomAudioSource::Play);
  else if (DestroyOnEnd) StartCoroutine(DestroyAfter((source->clip ? source->clip->length() : 0) + 1));
}

void CustomAudioSource::Schedule(float seconds, void (CustomAudioSource::*call)()) {
  CancelScheduled();
  scheduled_ = StartCoroutine(CallAfter(seconds, call));
}

void CustomAudioSource::CancelScheduled() {
  if (scheduled_) StopCoroutine(scheduled_);
  scheduled_.reset();
}

engine::Coroutine CustomAudioSource::CallAfter(float seconds, void (CustomAudioSource::*call)()) {
  co_await engine::WaitForSeconds{seconds};
  scheduled_.reset();
  (this->*call)();
}

engine::Coroutine CustomAudioSource::DestroyAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  engine::Destroy(gameObject());
}
