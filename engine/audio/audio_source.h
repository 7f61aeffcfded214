#pragma once
// Plays a clip on a scene object. Field changes (clip, volume, loop) reach the mixer at once
// through the calls below and otherwise at the start of the next frame. Positions move on with
// real time, also while the game's time scale is 0; the listener's pause holds every source.
//
//   auto* s = go->AddComponent<engine::AudioSource>();
//   s->clip = engine::AudioClip::Load("Music/Menu/track1");
//   s->Play();
//   s->set_time(41.5f);          // seek; exact to the frame
//   if (!s->isPlaying()) ...     // false once a non-looping clip has ended (time is then 0)
//   s->PlayOneShot(click, 0.5f); // an extra sound that does not replace the clip
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"
#include "engine/core/component.h"

namespace engine {

class AudioSystem;
class Mixer;

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1;         // 0..1
  bool loop = false;
  bool playOnAwake = true;  // plays the clip each time the source becomes enabled and active

  AudioSource();
  ~AudioSource() override;

  // From the start, or from a position set while stopped. Warns and does nothing while disabled.
  void Play();
  void Stop();    // also ends one-shots; the position returns to 0
  void Pause();   // keeps the position
  void UnPause();
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);

  bool isPlaying();  // the clip is playing (also while the listener is paused)
  float time();      // seconds into the clip
  void set_time(float seconds);
  int timeSamples();  // frames into the clip
  void set_timeSamples(int frames);

  void OnEnable() override;
  void OnDisable() override;

  // Called by the audio service.
  void SyncToMixer();
  void DetachFromSystem();

 private:
  void SyncLocked();
  void PruneOneShots();

  AudioSystem* system_ = nullptr;
  std::shared_ptr<Mixer> mixer_;
  std::shared_ptr<Voice> voice_;
  std::vector<std::shared_ptr<Voice>> oneShots_;
};

}  // namespace engine
