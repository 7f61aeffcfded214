#pragma once
// Shows and edits one channel's volume on the slider of its own object. Switching the channel off
// stores volume 0 and moves the slider to 0; switching it back on restores the last non-zero value.
// MusicSlider and SoundSlider pick the channel.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/slider.h"

class VolumeSlider : public engine::Component {
 public:
  engine::Slider* slid = nullptr;
  float prevValue = 0.5f;  // the volume to restore when the channel is switched back on

  VolumeSlider() { wantsUpdate = false; }

  // Stores the slider's value as the channel's volume (the slider's value-changed notification).
  void OnValueChange();
  void HandleChannelChanged();

  void Start() override;
  void OnDestroy() override;

 protected:
  virtual bool ChannelEnabled() const = 0;
  virtual float ChannelVolume() const = 0;
  virtual void SetChannelVolume(float volume) const = 0;
  virtual engine::Event<>& ChannelChanged() const = 0;

 private:
  void OnSliderMoved(float) { OnValueChange(); }
  void MoveSlider(float value);
  bool subscribed_ = false;
};
