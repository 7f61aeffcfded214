// Playback state and positions of sources on the silent device, which moves positions on by each
// frame's real time: what music logic sees frame by frame.
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "tests/engine_audio/audio_test_support.h"

using namespace engine;
using audio_test::ConstantClip;

namespace {

constexpr double kFrame = 1.0 / 60;  // 735 frames of a 44.1 kHz clip: positions stay exact

struct AudioSourceTest : ::testing::Test {
  Runtime rt;
  // Declared after rt because its initialiser uses it: members are initialised in the order of
  // declaration.
  std::shared_ptr<std::vector<audio_test::LogLine>> log = audio_test::CaptureLog(rt);
  AudioSource* source = nullptr;

  void SetUp() override {
    source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    // The clip lasts 2 s, or 88200 samples at 44.1 kHz; the ends and wraps expected in the tests
    // follow from this length.
    source->clip = ConstantClip(2.0);
  }
};

TEST_F(AudioSourceTest, PositionFollowsRealTimeWhateverTheTimeScale) {
  // Scale 0 is among the cases: the clip plays on while scaled time stands still.
  for (float scale : {1.0f, 0.0f, 0.25f, 3.0f}) {
    SCOPED_TRACE(scale);
    Time::set_timeScale(scale);
    // Play starts again from zero, so the positions of earlier passes do not add up; 45 frames are
    // 0.75 s each time.
    source->Play();
    rt.RunFrames(45, kFrame);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.75f);
    EXPECT_EQ(source->timeSamples(), 45 * 735);
  }
}

TEST_F(AudioSourceTest, SeekingIsExactAndPlayingGoesOnFromThere) {
  source->Play();
  source->set_time(1.25f);
  EXPECT_FLOAT_EQ(source->time(), 1.25f);
  // 1.25 s times 44100 samples per second.
  EXPECT_EQ(source->timeSamples(), 55125);
  rt.RunFrames(6, kFrame);
  EXPECT_FLOAT_EQ(source->time(), 1.35f);

  source->set_timeSamples(100);
  EXPECT_EQ(source->timeSamples(), 100);
  // A negative time is held at the start of the clip.
  source->set_time(-3);
  EXPECT_EQ(source->timeSamples(), 0);
}

TEST_F(AudioSourceTest, SeekPastTheEndEndsAPlainClipAndWrapsALoopingOne) {
  source->Play();
  source->set_time(5);
  // The plain clip is checked after a frame has passed. The looping one further down wraps without
  // waiting for a frame: 4.5 s less two rounds of 2 s leaves 0.5 s.
  rt.Step(kFrame);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0);

  source->loop = true;
  source->Play();
  source->set_time(4.5f);
  EXPECT_FLOAT_EQ(source->time(), 0.5f);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, AtTheEndALoopWrapsAndAPlainClipStopsAtZero) {
  source->loop = true;
  source->Play();
  rt.RunFrames(150, kFrame);  // 2.5 s of a 2 s clip
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.5f);

  source->loop = false;  // reaches the mixer on the next frame
  // The source stands at 0.5 s and 120 frames add 2 s, so it passes the end of the clip with half
  // a second to spare.
  rt.RunFrames(120, kFrame);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, StopPauseUnPauseAndRestart) {
  source->Play();
  rt.RunFrames(30, kFrame);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  rt.RunFrames(30, kFrame);
  EXPECT_FLOAT_EQ(source->time(), 0.5f);  // held while paused
  source->UnPause();
  rt.RunFrames(15, kFrame);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.75f);

  // On a source that is already playing, Play goes back to zero. That differs from the end of this
  // test, where a position set while stopped is kept.
  source->Play();  // from the start again
  EXPECT_EQ(source->time(), 0);
  rt.RunFrames(15, kFrame);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0);
  source->UnPause();  // only a paused source continues
  EXPECT_FALSE(source->isPlaying());

  source->set_time(1.5f);  // a position set while stopped is where Play begins
  source->Play();
  EXPECT_FLOAT_EQ(source->time(), 1.5f);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsEverySourceWhichStillCountsAsPlaying) {
  source->Play();
  rt.RunFrames(30, kFrame);
  AudioListener::set_pause(true);
  rt.RunFrames(60, kFrame);
  EXPECT_TRUE(AudioListener::pause());
  // Unlike Pause on the source itself, the listener's pause leaves isPlaying true. The position
  // stays at 0.5 s through a full second of frames, and 30 more frames then bring it to 1 s.
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.5f);
  AudioListener::set_pause(false);
  rt.RunFrames(30, kFrame);
  EXPECT_FLOAT_EQ(source->time(), 1.0f);
}

TEST_F(AudioSourceTest, PlaysOnCreationWhenAskedAndStopsWhenDisabled) {
  for (bool playOnAwake : {true, false}) {
    SCOPED_TRACE(playOnAwake);
    GameObject* go = GameObject::Create("created");
    go->SetActive(false);  // fields are set before the object wakes, as content loading does
    auto* s = go->AddComponent<AudioSource>();
    // The clip has to be in place before the object wakes, or playing on creation would have
    // nothing to play.
    s->clip = ConstantClip(1.0);
    s->playOnAwake = playOnAwake;
    go->SetActive(true);
    EXPECT_EQ(s->isPlaying(), playOnAwake);
  }
  source->Play();
  rt.RunFrames(10, kFrame);
  // Disabling acts like Stop and not like Pause: the position goes back to zero.
  source->set_enabled(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, PlayWhileDisabledWarnsAndDoesNothing) {
  source->set_enabled(false);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(audio_test::Logged(*log, LogType::Warning, "cannot play while disabled"));
}

TEST_F(AudioSourceTest, AnotherClipStopsTheSourceAtItsStart) {
  source->Play();
  rt.RunFrames(30, kFrame);
  source->clip = ConstantClip(3.0);
  // No frame runs between the assignment and these reads, so the change of clip must show at once;
  // the half second reached in the old clip is not carried over.
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0);
  source->clip = nullptr;
  source->Play();  // nothing to play: stays stopped
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheClipUntilTheirEndOrAStop) {
  auto& mixer = *AudioSystem::Current().mixer();
  const size_t idle = mixer.voiceCount();
  source->Play();
  source->PlayOneShot(ConstantClip(0.5), 0.5f);
  source->PlayOneShot(ConstantClip(0.25), 0.5f);
  // Two more and not three: the source's own voice is already in the idle count, so Play adds none
  // and each one-shot adds one.
  EXPECT_EQ(mixer.voiceCount(), idle + 2);
  EXPECT_TRUE(source->isPlaying());
  rt.RunFrames(20, kFrame);  // 1/3 s: the shorter one is over
  EXPECT_EQ(mixer.voiceCount(), idle + 1);
  // Stop ends the remaining one-shot as well, although about 0.17 s of it is left; the count is
  // read after one more frame.
  source->Stop();
  rt.Step(kFrame);
  EXPECT_EQ(mixer.voiceCount(), idle);
}

TEST_F(AudioSourceTest, DestroyedSourcesLeaveTheMixer) {
  auto& mixer = *AudioSystem::Current().mixer();
  const size_t before = mixer.voiceCount();
  source->Play();
  source->PlayOneShot(ConstantClip(5.0));
  Destroy(source->gameObject());
  rt.Step(kFrame);
  // The count before included the source's own voice, hence one less. The 5 s one-shot could not
  // have ended by itself within a single frame, so its voice went with the object.
  EXPECT_EQ(mixer.voiceCount(), before - 1);
}

}  // namespace
