// The committed music, sounds and audio templates work together: the player template plays a menu
// track, the sound player finds every effect the views ask for, and the tracks are of the planned size.
#include <gtest/gtest.h>

#include "audio/custom_music_source.h"
#include "audio/music_slider.h"
#include "audio/music_player.h"
#include "audio/sound_player.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/ui/slider.h"
#include "tests/audio/music_fixture.h"

namespace music_test {
namespace {

struct CommittedContentTest : MusicTest {
  CommittedContentTest() { rt.app.dataPath = std::string(ORRERY_SOURCE_DIR) + "/assets"; }
};

TEST_F(CommittedContentTest, MusicTracksAreCalmLengthsInBothLists) {
  for (auto [folder, least] : {std::pair{"Music/Menu", 3u}, std::pair{"Music/Game", 2u}}) {
    SCOPED_TRACE(folder);
    auto clips = engine::Resources::LoadAll<engine::AudioClip>(folder);
    EXPECT_GE(clips.size(), least);
    for (auto& c : clips) {
      EXPECT_GE(c->length(), 60) << c->name();
      EXPECT_LE(c->length(), 180) << c->name();
    }
  }
}

TEST_F(CommittedContentTest, ThePlayerTemplatePlaysAMenuTrackAndTheSoundPlayerKnowsEveryEffect) {
  engine::Instantiate(engine::TemplateRef("Audio/MusicPlayer"));
  engine::Instantiate(engine::TemplateRef("Audio/SoundPlayer"));
  rt.RunFrames(100, kFrame);
  EXPECT_EQ(Errors(), 0u);
  ASSERT_TRUE(MusicPlayer::Instance);
  CustomMusicSource* track = MusicPlayer::Instance->current_track.get();
  ASSERT_TRUE(track);
  EXPECT_TRUE(track->s->isPlaying());
  EXPECT_FLOAT_EQ(track->s->volume, 0.5f);
  bool fromMenu = false;
  for (auto& c : *MusicPlayer::Instance->menu_music) fromMenu |= c == track->Clip;
  EXPECT_TRUE(fromMenu);

  SoundPlayer* sounds = SoundPlayer::Instance.get();
  ASSERT_TRUE(sounds);
  for (const char* name : {"click", "win", "lose", "whoosh"}) EXPECT_TRUE(sounds->FindClip(name)) << name;
  EXPECT_TRUE(sounds->Play3D("whoosh", {0, 0, 0}));
}

TEST_F(CommittedContentTest, TheVolumeSliderTemplateShowsAndSetsTheMusicVolume) {
  Settings::SetMusicVolume(0.7f);
  engine::GameObject* go = engine::Instantiate(engine::TemplateRef("Audio/VolumeSlider"));
  ASSERT_TRUE(go);
  go->AddComponent<MusicSlider>();
  rt.Step(kFrame);
  auto* slider = go->GetComponent<engine::Slider>();
  ASSERT_TRUE(slider && slider->fillRect) << Errors() << " errors";
  EXPECT_FLOAT_EQ(slider->value, 0.7f);
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.7f);
  slider->SetValue(0.2f);
  EXPECT_FLOAT_EQ(Settings::MusicVolume(), 0.2f);
  EXPECT_EQ(Errors(), 0u);
}

}  // namespace
}  // namespace music_test
