#pragma once
// One music track: fades in at its start and out before its end, plays silently while music is
// switched off (remembering where to resume), and tells the music player when it is over, which
// removes its object. Made by MusicPlayer::PlayClip from the player's TrackPrefab.
//
// While a fade runs the fader alone sets the volume, and while the track waits it stays silent;
// otherwise every frame sets the music volume, so a volume change is heard at once (and a running
// fade-in heads for the new volume).
//
//   track->Stop();        // fade out, then end (the player chains the next track)
//   track->Pause();       // fade to silence and keep running; ForceResume() jumps back, no fade
#include <memory>
#include <string>

#include "audio/audio_fader.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

class CustomMusicSource : public engine::Component {
 public:
  std::shared_ptr<engine::AudioClip> Clip;
  bool DebugMode = false;
  bool Fade = true;
  bool DestroyOnEnd = true;  // kept for content; the object always goes when its clip ends
  float MaxVolume = 1;
  float FadeTime = 1.5f;
  bool Wait = false;  // waiting while music is off

  engine::AudioSource* s = nullptr;
  engine::Ref<AudioFader> fader;  // the running fader, or empty
  float wait_time = 0;            // seconds: where to resume
  bool stop = false;              // a stop was asked for: no more pause or resume

  void SetFader(float from, float to, bool stop);
  void SetStartFade();
  void SetEndFade();
  void Pause();
  void Resume();
  void ForceResume();
  void Stop();
  void HandleMusicChanged();
  void HandleMusicVolumeChanged();
  void HandlePauseEvent();
  void HandleResumeEvent();

  // A fader exists and has not yet set its final volume.
  bool FaderRunning() const;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void RemoveFader();
  void EndIfStopped();
  float PlayerVolume() const;
  void DebugLog(const std::string& what) const;

  bool fadingIn_ = false;          // the running fader heads for MaxVolume
  bool pauseSubscribed_ = false;   // listens to the game clock's pause and resume
  bool subscribed_ = false;        // listens to the music settings
};
