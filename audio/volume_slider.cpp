#include "audio/volume_slider.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

void VolumeSlider::Start() {
  slid = GetComponent<engine::Slider>();
  if (!slid) {
    engine::Debug::LogError(typeName() + " on '" + gameObject()->name() + "': no Slider to show the volume on");
    return;
  }
  slid->SetValueWithoutNotify(ChannelVolume());
  slid->onValueChanged.Add(this, &VolumeSlider::OnSliderMoved);
  ChannelChanged().Add(this, &VolumeSlider::HandleChannelChanged);
  subscribed_ = true;
}

void VolumeSlider::OnDestroy() {
  if (!subscribed_) return;
  ChannelChanged().Remove(this, &VolumeSlider::HandleChannelChanged);
  if (slid) slid->onValueChanged.Remove(this, &VolumeSlider::OnSliderMoved);
}

void VolumeSlider::OnValueChange() {
  if (slid) SetChannelVolume(slid->value);
}

void VolumeSlider::HandleChannelChanged() {
  if (!slid) return;
  bool on = ChannelEnabled();
  if (on && slid->value == 0) {
    SetChannelVolume(prevValue);
    MoveSlider(ChannelVolume());
  } else if (!on && slid->value > 0) {
    prevValue = slid->value;
    SetChannelVolume(0);
    MoveSlider(0);
  }
}

// Without notifying: the volume is stored already, and a notification would store it again.
void VolumeSlider::MoveSlider(float value) { slid->SetValueWithoutNotify(value); }
