#include "services/hub/pause_controller.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "services/hub/ad.h"

void PauseController::Init() {
  // Init may run again (a second initialization); the handlers stay attached once.
  Ad::Interstitial::Impression.Remove(&PauseApp);
  Ad::Interstitial::Closed.Remove(&ResumeApp);
  Ad::Interstitial::Impression.Add(&PauseApp);
  Ad::Interstitial::Closed.Add(&ResumeApp);
}

void PauseController::PauseApp() {
  needToPause = true;
  if (engine::Time::timeScale() > 0) previousTimeScale = engine::Time::timeScale();
  if (!engine::AudioListener::pause()) previousAudioListenerPauseState = false;
  engine::Time::set_timeScale(0);
  engine::AudioListener::set_pause(true);
}

void PauseController::ResumeApp() {
  needToPause = false;
  engine::Time::set_timeScale(previousTimeScale);
  engine::AudioListener::set_pause(previousAudioListenerPauseState);
}

engine::Coroutine PauseController::SetPauseIfNecessery() {
  while (needToPause) {
    if (engine::Time::timeScale() > 0) PauseApp();
    co_await engine::NextFrame{};
  }
}

void PauseController::ResetForTests() {
  needToPause = false;
  previousTimeScale = 1;
  previousAudioListenerPauseState = false;
}
