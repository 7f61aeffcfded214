// What the mixer writes: gains, channel layout, resampling, the listener's switches, and the
// frames of streamed clips matching a fully decoded copy wherever playback jumps.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <random>

#include "engine/audio/clip_cursor.h"
#include "engine/audio/clip_decoding.h"
#include "engine/audio/mixer.h"
#include "tests/engine_audio/audio_test_support.h"

using namespace engine;

namespace {

std::shared_ptr<Voice> PlayingVoice(Mixer& mixer, const std::shared_ptr<AudioClip>& clip, float volume = 1) {
  auto v = std::make_shared<Voice>();
  v->SetClip(clip->data());
  v->volume = volume;
  v->Play();
  mixer.Add(v);
  return v;
}

TEST(Mixer, SumsVoicesWithTheirVolumesOnBothSidesAndClampsTheSum) {
  struct Case {
    std::vector<float> volumes;
    float master;
    float expected;
  };
  const Case cases[] = {
      {{0.5f}, 1, 0.25f},              // one mono voice of 0.5 at half volume, on both sides
      {{1, 1}, 1, 1.0f},               // 0.5 + 0.5
      {{1, 1, 1}, 1, 1.0f},            // 1.5 clamped to full scale
      {{1, 1}, 0.5f, 0.5f},            // the listener's volume scales the sum
      {{2.0f}, 1, 0.5f},               // a source volume above 1 counts as 1
  };
  for (const auto& c : cases) {
    Mixer mixer;
    mixer.SetVolume(c.master);
    for (float v : c.volumes) PlayingVoice(mixer, audio_test::ConstantClip(1, 48000), v);
    std::vector<float> out(2 * 64);
    mixer.Mix(out.data(), 64, 48000);
    EXPECT_FLOAT_EQ(out[0], c.expected) << c.volumes.size() << " voices";
    EXPECT_FLOAT_EQ(out[127], c.expected);
  }
}

TEST(Mixer, KeepsStereoSidesApart) {
  Mixer mixer;
  PlayingVoice(mixer, AudioClip::Create("lr", {0.25f, -0.75f, 0.25f, -0.75f}, 2, 48000));
  float out[4];
  mixer.Mix(out, 2, 48000);
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  EXPECT_FLOAT_EQ(out[1], -0.75f);
}

TEST(Mixer, ResamplesToTheOutputRateAndInterpolatesBetweenFrames) {
  Mixer mixer;
  auto ramp = AudioClip::Create("ramp", {0.0f, 0.5f, 1.0f, 1.0f}, 1, 24000);
  auto v = PlayingVoice(mixer, ramp);
  float out[2 * 4];
  mixer.Mix(out, 4, 48000);  // twice the clip's rate: half a clip frame per output frame
  EXPECT_FLOAT_EQ(out[0], 0.0f);
  EXPECT_FLOAT_EQ(out[2], 0.25f);
  EXPECT_FLOAT_EQ(out[4], 0.5f);
  EXPECT_FLOAT_EQ(out[6], 0.75f);
  std::lock_guard lock(mixer.mutex());
  EXPECT_DOUBLE_EQ(v->position, 2.0);
}

TEST(Mixer, EndsAPlainVoiceMidBufferAndDropsEndedOneShots) {
  Mixer mixer;
  auto v = PlayingVoice(mixer, audio_test::ConstantClip(3.0 / 48000, 48000, 1.0f));
  auto shot = PlayingVoice(mixer, audio_test::ConstantClip(3.0 / 48000, 48000, 1.0f));
  shot->oneShot = true;
  float out[2 * 6];
  mixer.Mix(out, 6, 48000);
  EXPECT_FLOAT_EQ(out[4], 1.0f);  // frame 2: both still sound (1 + 1, clamped)
  EXPECT_FLOAT_EQ(out[6], 0.0f);  // frame 3: both ended
  EXPECT_EQ(mixer.voiceCount(), 1u);
  std::lock_guard lock(mixer.mutex());
  EXPECT_FALSE(v->playing());
  EXPECT_EQ(v->position, 0);
}

TEST(Mixer, ListenerPauseGivesSilenceAndHoldsPositions) {
  Mixer mixer;
  auto v = PlayingVoice(mixer, audio_test::ConstantClip(1, 48000));
  mixer.SetPaused(true);
  float out[2 * 8];
  mixer.Mix(out, 8, 48000);
  mixer.Advance(0.5);
  for (float s : out) EXPECT_EQ(s, 0);
  std::lock_guard lock(mixer.mutex());
  EXPECT_EQ(v->position, 0);
}

std::string ReadAsset(const std::string& rel) {
  std::ifstream in(audio_test::SourceDir() + "/assets/resources/" + rel, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Frames read through the streaming decoder, in order and after jumps both ways, must equal the
// same frames of the file decoded at once.
TEST(ClipCursor, StreamedFramesEqualTheFullyDecodedOnesAfterAnyJump) {
  const std::string bytes = ReadAsset("Music/Menu/first_light.ogg");
  ASSERT_FALSE(bytes.empty());
  std::string error;
  auto streamed = DecodeOgg(bytes, 0.0, &error);
  auto whole = DecodeOgg(bytes, 1e9, &error);
  ASSERT_TRUE(streamed && whole) << error;
  ASSERT_TRUE(streamed->streamed());
  ASSERT_EQ(streamed->frames, whole->frames);

  ClipCursor stream(streamed), memory(whole);
  std::mt19937 rng(7);
  std::uniform_int_distribution<int64_t> anywhere(0, whole->frames - 1);
  int64_t at = 0;
  for (int jump = 0; jump < 40; ++jump) {
    // Read on across a chunk boundary, then jump somewhere else (forwards or backwards).
    for (int64_t i = at; i < std::min(at + 3000, whole->frames); ++i) {
      float sl, sr, ml, mr;
      stream.Frame(i, &sl, &sr);
      memory.Frame(i, &ml, &mr);
      ASSERT_EQ(sl, ml) << "frame " << i;
      ASSERT_EQ(sr, mr) << "frame " << i;
    }
    at = jump == 0 ? whole->frames - 5 : anywhere(rng);
  }
}

TEST(ClipCursor, InterpolatesAcrossTheLoopSeamOrHoldsTheLastFrame) {
  auto clip = AudioClip::Create("seam", {0.2f, 0.4f, 1.0f}, 1, 48000);
  ClipCursor c(clip->data());
  float l, r;
  c.Sample(2.5, /*loop=*/true, &l, &r);
  EXPECT_FLOAT_EQ(l, 0.6f);  // halfway from the last frame back to the first
  ClipCursor plain(clip->data());
  plain.Sample(2.5, false, &l, &r);
  EXPECT_FLOAT_EQ(l, 1.0f);
}

}  // namespace
