// A scene object's own sound: autoplay, delay, loops over random clips, removal after the clip, pause
// and resume, and the sound switch.
#include <gtest/gtest.h>

#include <set>

#include "audio/custom_audio_source.h"
#include "tests/audio/music_fixture.h"

namespace music_test {
namespace {

struct CustomAudioSourceTest : MusicTest {
  engine::GameObject* go = nullptr;
  engine::AudioSource* source = nullptr;
  CustomAudioSource* custom = nullptr;

  // An inactive object so the fields are set before anything runs; Activate() starts it.
  void Make(double clipSeconds = 0.5) {
    go = engine::GameObject::Create("Bird");
    go->SetActive(false);
    source = go->AddComponent<engine::AudioSource>();
    source->clip = Clip("chirp", clipSeconds);
    source->volume = 0.8f;
    source->playOnAwake = false;
    custom = go->AddComponent<CustomAudioSource>();
  }
  void Activate() {
    go->SetActive(true);
    rt.Step(kFrame);
  }
};

TEST_F(CustomAudioSourceTest, WithoutAnAudioSourceItRemovesItself) {
  engine::Ref<CustomAudioSource> lone = engine::GameObject::Create("Lone")->AddComponent<CustomAudioSource>();
  rt.Step(kFrame);
  EXPECT_FALSE(lone);
}

TEST_F(CustomAudioSourceTest, AutoPlayFollowsTheSoundSwitchAndVolume) {
  Make();
  custom->AutoPlay = true;
  Settings::SetSoundEnabled(false);
  Activate();
  EXPECT_FALSE(source->enabled()) << "stays disabled while sound is off";
  EXPECT_FALSE(source->isPlaying());

  Settings::SetSoundEnabled(true);
  EXPECT_TRUE(source->enabled());
  EXPECT_FLOAT_EQ(source->volume, 0.8f) << "its own volume until the sound volume changes";
  Settings::SetSoundVolume(0.5f);
  EXPECT_FLOAT_EQ(source->volume, 0.4f);
}

TEST_F(CustomAudioSourceTest, DelayedStartThenRemovalOneSecondAfterTheClip) {
  Make(0.5);
  custom->AutoPlay = true;
  custom->DelayedStart = 0.5f;
  custom->DestroyOnEnd = true;
  Activate();
  EXPECT_FALSE(source->enabled());
  engine::Ref<engine::GameObject> alive = go;
  int started = StepUntil([&] { return source->isPlaying(); }, 100);
  EXPECT_GE(started, 24);
  EXPECT_LE(started, 26);
  int removed = StepUntil([&] { return !alive; }, 200);
  EXPECT_GE(removed, 73) << "0.5 s clip + 1 s";
  EXPECT_LE(removed, 77);
}

TEST_F(CustomAudioSourceTest, ALoopPlaysARandomLoopSoundEveryInterval) {
  Make();
  auto a = Clip("a", 0.2), b = Clip("b", 0.2);
  custom->AutoPlay = true;
  custom->CustomLoop = true;
  custom->LoopInterval = 0.5f;
  custom->LoopSounds = {a, b};
  Activate();
  std::set<std::string> heard;
  int starts = 0;
  bool was = false;
  for (int i = 0; i < 1000; ++i) {  // 20 s
    bool now = source->isPlaying();
    if (now && !was) {
      ++starts;
      heard.insert(source->clip->name());
    }
    was = now;
    rt.Step(kFrame);
  }
  EXPECT_NEAR(starts, 40, 2);
  EXPECT_EQ(heard, (std::set<std::string>{"a", "b"}));
  EXPECT_TRUE(go) << "a loop is not removed";
}

TEST_F(CustomAudioSourceTest, PauseCancelsAPendingStartAndResumeContinuesOnlyWhatPlayed) {
  Make(5);
  custom->AutoPlay = true;
  custom->DelayedStart = 1;
  Activate();
  custom->Pause();
  rt.RunFrames(100, kFrame);
  EXPECT_FALSE(source->isPlaying()) << "the scheduled start was cancelled";
  custom->Resume();
  EXPECT_FALSE(source->isPlaying()) << "nothing was playing";

  custom->DelayedStart = 0;
  custom->Play();
  rt.RunFrames(10, kFrame);
  custom->Pause();
  EXPECT_TRUE(custom->needToContinue);
  custom->Resume();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(custom->needToContinue);
}

}  // namespace
}  // namespace music_test
