#include "audio/button_click_sound.h"

#include "audio/sound_player.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

void ButtonClickSound::Awake() {
  button_ = GetComponent<engine::Button>();
  if (!button_) {
    engine::Debug::LogWarning("ButtonClickSound on '" + gameObject()->name() + "': no Button to follow");
    return;
  }
  button_->onClick.Add(this, &ButtonClickSound::OnClick);
}

void ButtonClickSound::OnDestroy() {
  if (button_) button_->onClick.Remove(this, &ButtonClickSound::OnClick);
}

void ButtonClickSound::OnClick() {
  if (SoundPlayer* player = SoundPlayer::Instance.get()) player->PlayClick();
}
