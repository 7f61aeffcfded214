#pragma once
// A volume ramp on the audio source of its own object: From to To over FadeTime seconds, then
// optionally stops the source and removes itself. It runs on scaled time but falls back to the
// fixed step while the game clock stands still, so a fade heard during a pause still finishes.
//
//   auto* f = track->AddComponent<AudioFader>();
//   f->From = 0; f->To = 0.8f; f->FadeTime = 1.5f;
//   f->StopOnEnd = true;              // stop the source once silent
//   if (f->running()) ...             // false once the last step has set To
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class AudioFader : public engine::Component {
 public:
  bool DestroyOnEnd = true;
  bool StopOnEnd = false;
  float From = 0;
  float To = 0;
  float FadeTime = 1.5f;

  engine::AudioSource* s = nullptr;
  float timer = 0;  // seconds elapsed

  void Start() override;
  void Update() override;
  // One step of `delta` seconds.
  void Process(float delta);

  // True until the step that sets the final volume.
  bool running() const { return !finished_; }

 private:
  bool finished_ = false;
};
