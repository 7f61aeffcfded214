#pragma once
// The ear of the scene (usually on the camera) and the global switches of all sound: pause holds
// every source where it is (they stay "playing" and go on when the pause ends), volume scales the mix.
//
//   engine::AudioListener::set_pause(true);    // e.g. while an advertisement shows
//   engine::AudioListener::set_volume(0.5f);
#include "engine/core/component.h"

namespace engine {

class AudioListener : public Component {
 public:
  AudioListener() { wantsUpdate = false; }

  static bool pause();
  static void set_pause(bool paused);
  static float volume();
  static void set_volume(float v);
};

}  // namespace engine
