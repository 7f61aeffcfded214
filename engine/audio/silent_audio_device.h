#pragma once
// The device of headless runs: no sound, but every playing voice moves on by the frame's real
// time, so playback logic behaves as with a sound card, frame for frame.
#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/audio/mixer.h"

namespace engine {

class SilentAudioDevice : public AudioDevice {
 public:
  explicit SilentAudioDevice(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}
  AudioDeviceKind kind() const override { return AudioDeviceKind::Silent; }
  int sampleRate() const override { return 48000; }
  void OnFrame(double realSeconds) override { mixer_->Advance(realSeconds); }

 private:
  std::shared_ptr<Mixer> mixer_;
};

}  // namespace engine
