#include "audio/music_types.h"

#include "audio/audio_fader.h"
#include "audio/button_click_sound.h"
#include "audio/custom_audio_source.h"
#include "audio/custom_music_source.h"
#include "audio/music_player.h"
#include "audio/music_slider.h"
#include "audio/sound_player.h"
#include "audio/sound_slider.h"
#include "engine/content/type_registry.h"
#include "engine/ui/bound_event.h"

void RegisterMusicTypes(engine::TypeRegistry& types) {
  types.Component<MusicPlayer>("MusicPlayer")
      .Field("TrackPrefab", &MusicPlayer::TrackPrefab)
      .Field("DebugMode", &MusicPlayer::DebugMode)
      .Field("CustomMode", &MusicPlayer::CustomMode)
      .Field("OnPauseWait", &MusicPlayer::OnPauseWait)
      .Field("Volume", &MusicPlayer::Volume);
  types.Component<CustomMusicSource>("CustomMusicSource")
      .Field("Clip", &CustomMusicSource::Clip)
      .Field("DebugMode", &CustomMusicSource::DebugMode)
      .Field("Fade", &CustomMusicSource::Fade)
      .Field("DestroyOnEnd", &CustomMusicSource::DestroyOnEnd)
      .Field("MaxVolume", &CustomMusicSource::MaxVolume)
      .Field("FadeTime", &CustomMusicSource::FadeTime);
  types.Component<AudioFader>("AudioFader")
      .Field("DestroyOnEnd", &AudioFader::DestroyOnEnd)
      .Field("StopOnEnd", &AudioFader::StopOnEnd)
      .Field("From", &AudioFader::From)
      .Field("To", &AudioFader::To)
      .Field("FadeTime", &AudioFader::FadeTime);
  types.Component<SoundPlayer>("SoundPlayer")
      .Field("CustomSource", &SoundPlayer::CustomSource)
      .Field("ClickVolume", &SoundPlayer::ClickVolume);
  types.Component<CustomAudioSource>("CustomAudioSource")
      .Field("DelayedStart", &CustomAudioSource::DelayedStart)
      .Field("AutoPlay", &CustomAudioSource::AutoPlay)
      .Field("DestroyOnEnd", &CustomAudioSource::DestroyOnEnd)
      .Field("MuteOnPause", &CustomAudioSource::MuteOnPause)
      .Field("MuteOnEnd", &CustomAudioSource::MuteOnEnd)
      .Field("CustomLoop", &CustomAudioSource::CustomLoop)
      .Field("LoopInterval", &CustomAudioSource::LoopInterval)
      .Field("LoopSounds", &CustomAudioSource::LoopSounds);
  types.Component<ButtonClickSound>("ButtonClickSound");
  types.Component<MusicSlider>("MusicSlider").Field("prevValue", &MusicSlider::prevValue);
  types.Component<SoundSlider>("SoundSlider").Field("prevValue", &SoundSlider::prevValue);

  auto& bound = engine::BoundMethods::Current();
  bound.Register<SoundPlayer>("PlayClick", &SoundPlayer::PlayClick);
  bound.Register<MusicPlayer>("HandleStartEvent", &MusicPlayer::HandleStartEvent);
  bound.Register<CustomAudioSource>("Play", &CustomAudioSource::Play);
  bound.Register<CustomAudioSource>("Stop", &CustomAudioSource::Stop);
  bound.Register<CustomAudioSource>("Pause", &CustomAudioSource::Pause);
  bound.Register<CustomAudioSource>("Resume", &CustomAudioSource::Resume);
}
