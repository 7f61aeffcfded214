#include "audio/audio_fader.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

void AudioFader::Start() {
  s = GetComponent<engine::AudioSource>();
  if (!s) {
    engine::Debug::LogError("AudioFader on '" + gameObject()->name() + "': no AudioSource to fade");
    finished_ = true;
    engine::Destroy(this);
    return;
  }
  s->volume = From;
  set_enabled(true);
}

void AudioFader::Update() {
  // With the clock stopped the scaled delta is 0; the fixed step keeps the ramp moving.
  float delta = engine::Time::deltaTime();
  Process(delta > 0 ? delta : engine::Time::fixedDeltaTime());
}

void AudioFader::Process(float delta) {
  if (finished_ || !s) return;
  if (timer > FadeTime) {
    finished_ = true;
    s->volume = To;
    if (StopOnEnd) s->Stop();
    if (DestroyOnEnd) engine::Destroy(this);
    else set_enabled(false);
    return;
  }
  float t = FadeTime > 0 ? std::clamp(timer / FadeTime, 0.0f, 1.0f) : 1.0f;
  s->volume = From + (To - From) * t;
  timer += delta;
}
