#pragma once
// A scene object's own sound: follows the sound switch and volume, can start late, loop over random
// clips at an interval, and remove its object once the clip is over.
//
//   auto* cas = go->AddComponent<CustomAudioSource>();   // beside an AudioSource
//   cas->AutoPlay = true; cas->DelayedStart = 0.5f;
//   cas->CustomLoop = true; cas->LoopInterval = 4; cas->LoopSounds = {chirp1, chirp2};
//   cas->Pause(); cas->Resume();                          // resumes only what was playing
#include <memory>
#include <random>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/coroutine.h"

class CustomAudioSource : public engine::Component {
 public:
  float DelayedStart = 0;  // seconds
  bool AutoPlay = false;
  bool DestroyOnEnd = false;
  bool MuteOnPause = true;  // kept for content; not consulted
  bool MuteOnEnd = true;    // kept for content; not consulted
  bool CustomLoop = false;
  float LoopInterval = 0;  // seconds
  std::vector<std::shared_ptr<engine::AudioClip>> LoopSounds;

  engine::AudioSource* source = nullptr;
  float preferredVolume = 1;  // the source's volume at start
  bool needToContinue = false;

  CustomAudioSource() { wantsUpdate = false; }

  void Play();
  void Stop();
  void Pause();
  void Resume();

  void HandleSoundVolumeChanged();
  void HandleSoundChanged();

  void Start() override;
  void OnDisable() override;

 private:
  void InternalPlay();
  void Schedule(float seconds, void (CustomAudioSource::*call)());
  void CancelScheduled();
  engine::Coroutine CallAfter(float seconds, void (CustomAudioSource::*call)());
  engine::Coroutine DestroyAfter(float seconds);

  engine::CoroutineRef scheduled_;  // the pending Play or internal play
};
