#pragma once
// Freezes the game clock and all sound while a full-screen advertisement is on screen, and restores
// both when it closes. A scene loaded meanwhile may reset the clock; SetPauseIfNecessery re-applies
// the pause every frame for as long as it is needed.
//
//   PauseController::Init();                                  // follows Ad::Interstitial Impression/Closed
//   hub->StartCoroutine(PauseController::SetPauseIfNecessery());
#include "engine/core/coroutine.h"

struct PauseController {
  inline static bool needToPause = false;
  inline static float previousTimeScale = 1;
  inline static bool previousAudioListenerPauseState = false;

  static void Init();
  static void PauseApp();
  static void ResumeApp();
  static engine::Coroutine SetPauseIfNecessery();

  static void ResetForTests();
};
