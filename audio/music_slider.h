#pragma once
// The music volume on a slider (see VolumeSlider).
#include "audio/volume_slider.h"
#include "shell/settings.h"

class MusicSlider : public VolumeSlider {
 protected:
  bool ChannelEnabled() const override { return Settings::MusicEnabled(); }
  float ChannelVolume() const override { return Settings::MusicVolume(); }
  void SetChannelVolume(float volume) const override { Settings::SetMusicVolume(volume); }
  engine::Event<>& ChannelChanged() const override { return Settings::MusicChanged; }
};
