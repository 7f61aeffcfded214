// Clips from the committed resources and from broken files: lengths against what sox measured
// when the files were made, and clear errors instead of crashes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_types.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/content/type_registry.h"
#include "tests/engine_audio/audio_test_support.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct CommittedClip {
  const char* path;
  int64_t frames;  // as counted by sox (soxi -s)
  int rate;
  int channels;
};

// A few of each kind: streamed music, decoded effects, the WAV click.
const CommittedClip kCommitted[] = {
    {"Music/Menu/first_light", 5292000, 44100, 2},
    {"Music/Game/comet_trail", 4851000, 44100, 2},
    {"Sounds/win_1", 77616, 44100, 1},
    {"Sounds/lose_2", 86436, 44100, 1},
    {"Sounds/click", 1103, 22050, 1},
};

struct ClipLoadingTest : ::testing::Test {
  Runtime rt;
  std::shared_ptr<std::vector<audio_test::LogLine>> log = audio_test::CaptureLog(rt);
  void SetUp() override {
    rt.app.dataPath = audio_test::SourceDir() + "/assets";
    RegisterAudioTypes(Types());
  }
};

TEST_F(ClipLoadingTest, CommittedClipsDecodeToTheirTrueLength) {
  for (const auto& c : kCommitted) {
    SCOPED_TRACE(c.path);
    auto clip = Resources::Load<AudioClip>(c.path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), fs::path(c.path).filename().string());
    EXPECT_EQ(clip->frequency(), c.rate);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_NEAR(clip->samples(), c.frames, 1);
    EXPECT_NEAR(clip->length(), double(c.frames) / c.rate, 1.0 / c.rate);
    EXPECT_EQ(clip->streamed(), clip->length() > AudioClip::kStreamAboveSeconds);
  }
}

TEST_F(ClipLoadingTest, FoldersListEveryClipBelowThemOnce) {
  auto menu = Resources::LoadAll<AudioClip>("Music/Menu");
  auto all = Resources::LoadAll<AudioClip>("Music");
  EXPECT_GE(menu.size(), 3u);
  EXPECT_GE(all.size(), menu.size() + 2);
  auto sounds = Resources::LoadAll<AudioClip>("Sounds");
  int wins = 0, loses = 0;
  for (auto& s : sounds) {
    wins += s->name().find("win") != std::string::npos;
    loses += s->name().find("lose") != std::string::npos;
  }
  EXPECT_GE(wins, 2);
  EXPECT_GE(loses, 2);
  EXPECT_EQ(Resources::Load<AudioClip>("Music/Menu/first_light"), menu.front()) << "loaded once, shared";
}

TEST_F(ClipLoadingTest, MalformedBytesGiveAReasonNotAClip) {
  const std::string ogg = [] {
    std::ifstream in(audio_test::SourceDir() + "/assets/resources/Sounds/win_1.ogg", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  const std::string wav = [] {
    std::ifstream in(audio_test::SourceDir() + "/assets/resources/Sounds/click.wav", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  ASSERT_GT(ogg.size(), 200u);
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"empty", "", "empty"},
      {"text", "this is not a sound", "neither a WAV nor an Ogg"},
      {"ogg signature only", "OggS" + std::string(60, '\0'), "Ogg Vorbis"},
      {"ogg cut in its headers", ogg.substr(0, 120), "Ogg Vorbis"},
      {"wav header only", wav.substr(0, 20), "WAV"},
      {"wav with a broken format chunk", wav.substr(0, 12) + "fmt " + std::string(40, '\xff'), "WAV"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(AudioClip::FromBytes(c.bytes, "broken", &error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

// A data folder of its own in the temporary directory, removed afterwards.
struct TempData {
  fs::path root = fs::temp_directory_path() / ("orrery_audio_" + std::to_string(::getpid()));
  TempData() { fs::create_directories(root / "resources" / "Sounds"); }
  ~TempData() { fs::remove_all(root); }
  fs::path resource(const std::string& rel) const { return root / "resources" / rel; }
};

// A broken clip is a warning (the application goes on in silence); a missing one is an error.
TEST_F(ClipLoadingTest, MissingAndBrokenResourcesAreLoggedWithTheirFile) {
  TempData data;
  std::ofstream(data.resource("Sounds/broken.ogg")) << "OggS but nothing more";
  rt.app.dataPath = data.root.string();

  EXPECT_FALSE(AudioClip::Load("Sounds/broken"));
  EXPECT_TRUE(audio_test::Logged(*log, LogType::Warning, "Sounds/broken.ogg"));
  EXPECT_FALSE(AudioClip::Load("Sounds/absent"));
  EXPECT_TRUE(audio_test::Logged(*log, LogType::Error, "no clip at resource path 'Sounds/absent'"));
  EXPECT_TRUE(Resources::LoadAll<AudioClip>("Sounds").empty());
  EXPECT_TRUE(Resources::LoadAll<AudioClip>("NoSuchFolder").empty());
}

// A template's source (and a copy of a live one, as players of tracks make) plays on creation with
// the fields of the file.
TEST_F(ClipLoadingTest, SourcesFromContentFilesPlayOnCreation) {
  TempData data;
  fs::copy_file(audio_test::SourceDir() + "/assets/resources/Sounds/click.wav", data.resource("Sounds/click.wav"));
  std::ofstream(data.resource("Speaker.prefab.json")) << R"({"name": "Speaker", "components": [
      {"type": "AudioSource", "fields": {"clip": "Sounds/click", "volume": 0.5, "loop": true, "playOnAwake": true}}]})";
  rt.app.dataPath = data.root.string();

  GameObject* made = Instantiate(TemplateRef("Speaker"));
  ASSERT_TRUE(made);
  auto* s = made->GetComponent<AudioSource>();
  ASSERT_TRUE(s && s->clip);
  EXPECT_EQ(s->clip->name(), "click");
  EXPECT_FLOAT_EQ(s->volume, 0.5f);
  EXPECT_TRUE(s->isPlaying());
  rt.RunFrames(6, 0.01);  // 0.06 s of a 0.05 s clip: it loops
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.01, 1.0 / 22050);

  auto* copy = Instantiate(s);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->clip, s->clip);
  EXPECT_TRUE(copy->isPlaying());
  EXPECT_EQ(copy->time(), 0);
}

}  // namespace
