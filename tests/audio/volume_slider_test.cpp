// The volume sliders and the channel switches: off stores 0, on restores the last non-zero volume.
#include <gtest/gtest.h>

#include "audio/music_slider.h"
#include "audio/sound_slider.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "tests/audio/music_fixture.h"

namespace music_test {
namespace {

struct Channel {
  const char* name;
  const char* volumeKey;
  VolumeSlider* (*add)(engine::GameObject*);
  void (*setEnabled)(bool);
  float (*volume)();
};

const Channel kChannels[] = {
    {"music", "music_vol", [](engine::GameObject* g) -> VolumeSlider* { return g->AddComponent<MusicSlider>(); },
     &Settings::SetMusicEnabled, &Settings::MusicVolume},
    {"sound", "sound_vol", [](engine::GameObject* g) -> VolumeSlider* { return g->AddComponent<SoundSlider>(); },
     &Settings::SetSoundEnabled, &Settings::SoundVolume},
};

struct VolumeSliderTest : MusicTest, ::testing::WithParamInterface<Channel> {
  engine::Slider* slider = nullptr;

  VolumeSliderTest() {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("VolumeSlider");
    slider = go->AddComponent<engine::Slider>();
    GetParam().add(go);
    rt.Step(kFrame);
  }
};

TEST_P(VolumeSliderTest, OffStoresZeroAndOnRestoresTheLastVolume) {
  const Channel& c = GetParam();
  EXPECT_FLOAT_EQ(slider->value, 0.5f) << "shows the stored volume";
  slider->SetValue(0.3f);
  EXPECT_FLOAT_EQ(c.volume(), 0.3f);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(c.volumeKey), 0.3f);

  c.setEnabled(false);
  EXPECT_EQ(c.volume(), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetFloat(c.volumeKey, 1), 0);
  EXPECT_EQ(slider->value, 0);

  c.setEnabled(true);
  EXPECT_FLOAT_EQ(c.volume(), 0.3f);
  EXPECT_FLOAT_EQ(slider->value, 0.3f);
}

TEST_P(VolumeSliderTest, SwitchedOnFromAZeroVolumeItRestoresTheDefaultHalf) {
  const Channel& c = GetParam();
  slider->SetValue(0);
  c.setEnabled(false);
  c.setEnabled(true);
  EXPECT_FLOAT_EQ(c.volume(), 0.5f);
  EXPECT_FLOAT_EQ(slider->value, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Channels, VolumeSliderTest, ::testing::ValuesIn(kChannels),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace music_test
