#pragma once
// The sound-effects volume on a slider (see VolumeSlider).
#include "audio/volume_slider.h"
#include "shell/settings.h"

class SoundSlider : public VolumeSlider {
 protected:
  bool ChannelEnabled() const override { return Settings::SoundEnabled(); }
  float ChannelVolume() const override { return Settings::SoundVolume(); }
  void SetChannelVolume(float volume) const override { Settings::SetSoundVolume(volume); }
  engine::Event<>& ChannelChanged() const override { return Settings::SoundChanged; }
};
