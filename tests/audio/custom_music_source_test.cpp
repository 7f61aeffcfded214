// A track and the music switch, the music volume and the game clock: what is heard while music is off,
// where the track resumes, and how a volume change meets a running fade.
#include <gtest/gtest.h>

#include "audio/custom_music_source.h"
#include "audio/music_player.h"
#include "engine/core/time.h"
#include "tests/audio/music_fixture.h"

namespace music_test {
namespace {

struct CustomMusicSourceTest : MusicTest {
  MusicPlayer* player = MakePlayer({Clip("t", 120)});

  // The player's first track, once its fade-in is over.
  CustomMusicSource* PlayingTrack() {
    rt.RunFrames(100, kFrame);
    return player->current_track.get();
  }
};

TEST_F(CustomMusicSourceTest, MusicOffFadesToSilenceAndOnResumesWhereTheFadeEndedWithoutAFade) {
  engine::Ref<CustomMusicSource> track = PlayingTrack();
  ASSERT_TRUE(track);
  track->s->set_time(40);
  Settings::SetMusicEnabled(false);
  EXPECT_TRUE(track->Wait);
  EXPECT_FLOAT_EQ(track->wait_time, 41.5f);
  ASSERT_TRUE(track->FaderRunning());
  EXPECT_EQ(track->fader->To, 0);
  EXPECT_TRUE(Logged("CMS t: MusicChangeEvent"));
  EXPECT_TRUE(Logged("CMS t: Pause t"));

  rt.RunFrames(38, kFrame);
  EXPECT_NEAR(track->s->volume, 0.25f, 0.02f) << "the fade to silence is heard";
  rt.RunFrames(200, kFrame);
  EXPECT_EQ(track->s->volume, 0) << "a waiting track stays silent";
  Settings::SetMusicVolume(0.8f);
  rt.RunFrames(5, kFrame);
  EXPECT_EQ(track->s->volume, 0) << "also when the music volume changes";
  EXPECT_TRUE(track->s->isPlaying()) << "it runs on silently";

  Settings::SetMusicEnabled(true);
  EXPECT_FALSE(track->Wait);
  EXPECT_FLOAT_EQ(track->s->time(), 41.5f);
  EXPECT_FLOAT_EQ(track->s->volume, 0.8f) << "full volume at once";
  EXPECT_FALSE(track->FaderRunning());
  EXPECT_TRUE(Logged("CMS t: ForceResume t"));
}

TEST_F(CustomMusicSourceTest, SwitchedBackOnWhileTheFadeToSilenceRunsPlaysAtFullVolume) {
  engine::Ref<CustomMusicSource> track = PlayingTrack();
  Settings::SetMusicEnabled(false);
  rt.RunFrames(20, kFrame);
  Settings::SetMusicEnabled(true);
  rt.RunFrames(100, kFrame);
  EXPECT_FLOAT_EQ(track->s->volume, 0.5f);
}

TEST_F(CustomMusicSourceTest, FadesGoOnWhileTheGameClockStands) {
  engine::Ref<CustomMusicSource> track = PlayingTrack();
  engine::Time::set_timeScale(0);
  Settings::SetMusicEnabled(false);
  int frames = StepUntil([&] { return !track->FaderRunning(); }, 200);
  EXPECT_GE(frames, 75) << "fixed steps of 0.02 s stand in for the stopped clock";
  EXPECT_LE(frames, 78);
  EXPECT_EQ(track->s->volume, 0);
}

TEST_F(CustomMusicSourceTest, ATrackStartedWhileMusicIsOffWaitsSilentlyAndResumesAtZero) {
  Settings::SetMusicEnabled(false);
  rt.Step(kFrame);
  engine::Ref<CustomMusicSource> track = player->current_track;
  ASSERT_TRUE(track);
  EXPECT_TRUE(track->Wait);
  EXPECT_EQ(track->wait_time, 0);
  rt.RunFrames(150, kFrame);
  EXPECT_EQ(track->s->volume, 0);
  EXPECT_FLOAT_EQ(track->s->time(), 3.0f);

  Settings::SetMusicEnabled(true);
  EXPECT_EQ(track->s->time(), 0);
  EXPECT_FLOAT_EQ(track->s->volume, 0.5f);
}

TEST_F(CustomMusicSourceTest, TheGameClockResumingLeavesATrackWaitingWhileMusicIsOff) {
  player->OnPauseWait = true;
  size_t handlers = KivEvents::ResumeEvent.Count();
  engine::Ref<CustomMusicSource> track = PlayingTrack();
  EXPECT_EQ(KivEvents::ResumeEvent.Count(), handlers + 1);

  KivEvents::PauseEvent.Raise();
  KivEvents::ResumeEvent.Raise();
  EXPECT_TRUE(Logged("CMS t: PauseEvent"));
  EXPECT_TRUE(Logged("CMS t: ResumeEvent"));
  EXPECT_FALSE(track->Wait) << "with music on the clock changes nothing";

  Settings::SetMusicEnabled(false);
  rt.RunFrames(100, kFrame);
  float waitTime = track->wait_time;
  KivEvents::ResumeEvent.Raise();
  rt.RunFrames(10, kFrame);
  EXPECT_TRUE(track->Wait);
  EXPECT_EQ(track->s->volume, 0);
  EXPECT_EQ(track->wait_time, waitTime);

  engine::Destroy(track->gameObject());
  rt.Step(kFrame);
  EXPECT_EQ(KivEvents::ResumeEvent.Count(), handlers) << "a destroyed track leaves no handler behind";
  KivEvents::ResumeEvent.Raise();
}

TEST_F(CustomMusicSourceTest, AVolumeChangeIsHeardAtOnceAndAFadeInHeadsForIt) {
  rt.RunFrames(25, kFrame);
  engine::Ref<CustomMusicSource> track = player->current_track;
  ASSERT_TRUE(track->FaderRunning());
  Settings::SetMusicVolume(1.0f);
  rt.RunFrames(75, kFrame);
  EXPECT_FALSE(track->FaderRunning());
  EXPECT_FLOAT_EQ(track->s->volume, 1.0f);

  player->Volume = 0.5f;
  Settings::SetMusicVolume(0.4f);
  EXPECT_FLOAT_EQ(track->s->volume, 0.2f) << "music volume times the player's own factor";
}

TEST_F(CustomMusicSourceTest, AStoppedTrackNoLongerPausesOrResumes) {
  engine::Ref<CustomMusicSource> track = PlayingTrack();
  player->CustomMode = true;
  track->Stop();
  EXPECT_TRUE(Logged("CMS t: Stop"));
  Settings::SetMusicEnabled(false);
  Settings::SetMusicEnabled(true);
  EXPECT_FALSE(track->Wait);
  EXPECT_TRUE(track->fader->StopOnEnd) << "still the fade-out of the stop";
  ASSERT_GT(StepUntil([&] { return !track; }, 100), 0);
  EXPECT_TRUE(Logged("CMS t: OnDestroy"));
}

}  // namespace
}  // namespace music_test
