#include "audio/custom_music_source.h"

#include <fmt/format.h>

#include "audio/music_player.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "services/c_debug.h"
#include "services/hub/kiv_events.h"
#include "shell/settings.h"

void CustomMusicSource::Start() {
  s = GetComponent<engine::AudioSource>();
  if (!s) {
    engine::Debug::LogError("CustomMusicSource on '" + gameObject()->name() + "': no AudioSource to play on");
    engine::Destroy(gameObject());
    return;
  }
  s->clip = Clip;
  SetStartFade();
  Settings::MusicChanged.Add(this, &CustomMusicSource::HandleMusicChanged);
  Settings::MusicVolumeChanged.Add(this, &CustomMusicSource::HandleMusicVolumeChanged);
  subscribed_ = true;
  // A track begun while music is off runs muted from the start, so switching music on resumes at 0 s.
  if (!Settings::MusicEnabled()) {
    RemoveFader();
    s->volume = 0;
    wait_time = 0;
    Wait = true;
  }
  if (MusicPlayer* player = MusicPlayer::Instance.get()) {
    if (player->OnPauseWait) {
      KivEvents::PauseEvent.Add(this, &CustomMusicSource::HandlePauseEvent);
      KivEvents::ResumeEvent.Add(this, &CustomMusicSource::HandleResumeEvent);
      pauseSubscribed_ = true;
    }
    HandleMusicVolumeChanged();
  }
  s->Play();
}

void CustomMusicSource::Update() {
  if (!s) return;
  float fadeLead = Fade ? FadeTime : 0;
  if (!FaderRunning() && Clip && s->time() > Clip->length() - fadeLead) SetEndFade();
  EndIfStopped();
  HandleMusicVolumeChanged();
}

void CustomMusicSource::EndIfStopped() {
  if (s->isPlaying() || Wait || gameObject()->destroyPending()) return;
  DebugLog("End play " + gameObject()->name());
  if (MusicPlayer* player = MusicPlayer::Instance.get()) player->OnTrackEnd(this);
  engine::Destroy(gameObject());
}

void CustomMusicSource::OnDestroy() {
  DebugLog("OnDestroy");
  if (subscribed_) {
    Settings::MusicChanged.Remove(this, &CustomMusicSource::HandleMusicChanged);
    Settings::MusicVolumeChanged.Remove(this, &CustomMusicSource::HandleMusicVolumeChanged);
  }
  if (pauseSubscribed_) {
    KivEvents::PauseEvent.Remove(this, &CustomMusicSource::HandlePauseEvent);
    KivEvents::ResumeEvent.Remove(this, &CustomMusicSource::HandleResumeEvent);
  }
}

bool CustomMusicSource::FaderRunning() const { return fader && fader->running(); }

void CustomMusicSource::RemoveFader() {
  if (fader) engine::Destroy(fader.get());
  fader.reset();
  fadingIn_ = false;
}

void CustomMusicSource::SetFader(float from, float to, bool stopAtEnd) {
  RemoveFader();
  if (from != to) {
    AudioFader* f = gameObject()->AddComponent<AudioFader>();
    f->From = from;
    f->To = to;
    f->FadeTime = FadeTime;
    f->StopOnEnd = stopAtEnd;
    fader = f;
    fadingIn_ = to > from && !stopAtEnd;
    // Booleans in log lines read "True"/"False", as everywhere else in the framework's diagnostics.
    DebugLog(fmt::format("Start fade from {} to {} stop = {}", from, to, stopAtEnd ? "True" : "False"));
  } else if (stopAtEnd && s) {
    s->Stop();
  }
}

void CustomMusicSource::SetStartFade() {
  DebugLog("Start Fade " + gameObject()->name());
  if (Fade) SetFader(0, MaxVolume, false);
  else s->volume = MaxVolume;
}

void CustomMusicSource::SetEndFade() {
  DebugLog("End Fade " + gameObject()->name());
  if (Fade) {
    SetFader(s->volume, 0, true);
  } else {
    s->volume = 0;
    s->Stop();
  }
}

void CustomMusicSource::Pause() {
  DebugLog("Pause " + gameObject()->name());
  if (stop || !s) return;
  if (Fade) {
    SetFader(s->volume, 0, false);
    // The resume point is where the fade-out would have ended.
    wait_time = s->time() + FadeTime;
  } else {
    RemoveFader();
    s->volume = 0;
    wait_time = s->time();
  }
  Wait = true;
}

void CustomMusicSource::Resume() {
  DebugLog("Resume " + gameObject()->name());
  if (stop || !s) return;
  if (Fade) {
    SetFader(0, MaxVolume, false);
  } else {
    RemoveFader();
    s->volume = MaxVolume;
  }
  s->set_time(wait_time);
  Wait = false;
}

void CustomMusicSource::ForceResume() {
  DebugLog("ForceResume " + gameObject()->name());
  if (stop || !s) return;
  // A fade to silence still running from the pause would otherwise mute the resumed track.
  RemoveFader();
  s->volume = MaxVolume;
  s->set_time(wait_time);
  Wait = false;
}

void CustomMusicSource::Stop() {
  DebugLog("Stop");
  Wait = false;
  stop = true;
  if (s) SetEndFade();
}

void CustomMusicSource::HandleMusicChanged() {
  DebugLog("MusicChangeEvent");
  bool on = Settings::MusicEnabled();
  if (on && Wait) ForceResume();
  else if (!on && !Wait) Pause();
}

float CustomMusicSource::PlayerVolume() const {
  MusicPlayer* player = MusicPlayer::Instance.get();
  return player ? player->Volume : 1.0f;
}

void CustomMusicSource::HandleMusicVolumeChanged() {
  MaxVolume = Settings::MusicVolume() * PlayerVolume();
  if (!s) return;
  if (FaderRunning()) {
    if (fadingIn_) fader->To = MaxVolume;
  } else if (!Wait) {
    s->volume = MaxVolume;
  }
}

void CustomMusicSource::HandlePauseEvent() { DebugLog("PauseEvent"); }

// A track waits only because music is off, so the game clock restarting leaves it waiting until music
// is switched on again.
void CustomMusicSource::HandleResumeEvent() {
  DebugLog("ResumeEvent");
  HandleMusicVolumeChanged();
  if (Wait && Settings::MusicEnabled()) Resume();
}

void CustomMusicSource::DebugLog(const std::string& what) const {
  if (DebugMode) CDebug::Log("CMS " + gameObject()->name() + ": " + what, this);
}
