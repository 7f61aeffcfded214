// Damaged and hostile sound files: each is refused with a reason or plays what decoded, with one
// warning naming the file, and never crashes or allocates what its header claims. The fixtures are
// described in fixtures/README.md.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_cursor.h"
#include "engine/audio/clip_decoding.h"
#include "engine/core/game_object.h"
#include "tests/engine_audio/audio_test_support.h"

using namespace engine;

namespace {

std::string FixturePath(const std::string& name) {
  return audio_test::SourceDir() + "/tests/engine_audio/fixtures/" + name;
}

std::string ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int CountOf(const std::vector<audio_test::LogLine>& log, LogType type) {
  int n = 0;
  for (auto& l : log) n += l.type == type;
  return n;
}

constexpr int64_t kWinFrames = 77616;        // Sounds/win_1, the source of most Ogg fixtures
constexpr int64_t kDamagedStated = 175680;   // what the damaged stream's last page claims
constexpr int64_t kDamagedDecodes = 66112;   // up to the lost page, where the clip ends

struct Hostile {
  const char* file;
  bool loads;          // plays what decoded (with a warning) rather than being refused
  const char* reason;  // part of the error, or of the warning for a clip that loads
};

const Hostile kHostile[] = {
    {"ogg_cut_to_270_bytes.ogg", false, "not a readable Ogg Vorbis file"},
    {"ogg_truncated_in_setup_header.ogg", false, "Ogg Vorbis"},
    {"ogg_rate_2_pow_31.ogg", false, "sample rate 2147483648 Hz is outside 8000-192000 Hz"},
    {"ogg_byte_deleted_mid_stream.ogg", true, "damaged"},
    {"wav_data_chunk_claims_1600mb.wav", false, "'data' claims 1600000000 bytes but the file holds 64"},
    {"wav_zero_channels.wav", false, "0 channels"},
    {"wav_data_chunk_claims_4gb_44_bytes.wav", false, "'data' claims 4294967283 bytes but the file holds 0"},
};

TEST(HostileSoundFiles, AreRefusedWithTheirReasonOrKeepWhatDecoded) {
  for (const Hostile& h : kHostile) {
    SCOPED_TRACE(h.file);
    std::string error, warning;
    auto clip = AudioClip::FromBytes(ReadFile(FixturePath(h.file)), "hostile", &error, &warning);
    ASSERT_EQ(bool(clip), h.loads) << error;
    EXPECT_NE((h.loads ? warning : error).find(h.reason), std::string::npos) << error << warning;
    if (clip) {
      EXPECT_EQ(clip->frequency(), 44100);
      EXPECT_EQ(clip->channels(), 2);
      EXPECT_EQ(clip->samples(), kDamagedDecodes) << "of " << kDamagedStated;
    }
  }
}

TEST(HostileSoundFiles, LoadingGivesOneWarningNamingTheFileAndNoError) {
  for (const Hostile& h : kHostile) {
    SCOPED_TRACE(h.file);
    Runtime rt;
    auto log = audio_test::CaptureLog(rt);
    auto clip = AudioClip::LoadFile(FixturePath(h.file));
    EXPECT_EQ(bool(clip), h.loads);
    ASSERT_EQ(CountOf(*log, LogType::Warning), 1);
    EXPECT_TRUE(audio_test::Logged(*log, LogType::Warning, h.file));
    EXPECT_EQ(CountOf(*log, LogType::Error), 0);
  }
}

// Cut anywhere, a real file never crashes the decoder: a cut in the headers is refused, a cut in
// the audio keeps the whole pages before it.
TEST(HostileSoundFiles, EveryCutOfARealFileIsRefusedOrShorter) {
  const std::string ogg = ReadFile(audio_test::SourceDir() + "/assets/resources/Sounds/win_1.ogg");
  const std::string wav = ReadFile(audio_test::SourceDir() + "/assets/resources/Sounds/click.wav");
  for (const std::string* file : {&ogg, &wav}) {
    for (size_t cut = 0; cut < file->size(); cut += 97) {
      std::string error;
      auto clip = AudioClip::FromBytes(file->substr(0, cut), "cut", &error);
      if (clip) {
        EXPECT_LT(clip->samples(), file == &ogg ? kWinFrames : 1103) << cut;
      } else {
        EXPECT_FALSE(error.empty()) << cut;
      }
    }
  }
}

// The damaged file kept compressed and decoded while playing, as long music is: reads in order and
// jumps back give the frames the whole-clip decoder gives, then silence from the damage on.
TEST(HostileSoundFiles, AStreamedDamagedClipReadsAsTheDecodedOne) {
  const std::string bytes = ReadFile(FixturePath("ogg_byte_deleted_mid_stream.ogg"));
  std::string error, warning;
  auto whole = DecodeOgg(bytes, 1e9, &error, &warning);
  auto streamed = DecodeOgg(bytes, 0, &error, &warning);
  ASSERT_TRUE(whole && streamed) << error;
  ASSERT_TRUE(streamed->streamed());
  ClipCursor cursor(streamed);
  ASSERT_EQ(streamed->frames, kDamagedStated);
  auto expectFrame = [&](int64_t i) {
    float l, r;
    cursor.Frame(i, &l, &r);
    const bool decoded = i < whole->frames;
    EXPECT_FLOAT_EQ(l, decoded ? whole->pcm[size_t(2 * i)] : 0.0f) << i;
    EXPECT_FLOAT_EQ(r, decoded ? whole->pcm[size_t(2 * i + 1)] : 0.0f) << i;
  };
  for (int64_t i = 0; i < streamed->frames; ++i) expectFrame(i);
  for (int64_t i : {int64_t(0), int64_t(5), whole->frames / 3, streamed->frames - 1, int64_t(2)}) expectFrame(i);
  EXPECT_NE(cursor.TakeProblem().find("damaged"), std::string::npos);
  EXPECT_EQ(cursor.TakeProblem(), "") << "told once";
}

// Headless runs play on the silent device: it decodes what streamed clips pass over, so damage in
// a looping track shows there with one warning naming the file, however often it loops.
TEST(HostileSoundFiles, TheSilentDeviceDecodesStreamedClipsAndWarnsOnce) {
  Runtime rt;
  auto log = audio_test::CaptureLog(rt);
  const std::string file = FixturePath("ogg_byte_deleted_mid_stream.ogg");
  std::string error, warning;
  auto data = DecodeOgg(ReadFile(file), 0, &error, &warning);
  ASSERT_TRUE(data) << error;
  data->source = file;
  ASSERT_EQ(AudioSystem::Current().device(), AudioDeviceKind::Silent);
  auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
  source->clip = std::make_shared<AudioClip>(data);
  source->loop = true;
  source->Play();
  rt.RunFrames(9 * 60, 1.0 / 60);  // 9 s of a 4 s clip
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(CountOf(*log, LogType::Warning), 1);
  EXPECT_TRUE(audio_test::Logged(*log, LogType::Warning, file));
}

}  // namespace
