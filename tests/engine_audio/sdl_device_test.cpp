// The mix through SDL's audio device: with the "disk" driver SDL writes what it is given to a file,
// so the test can look at real mixed samples. Skipped, with SDL's reason, where SDL audio cannot open.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/backends/sdl_audio_device.h"
#include "engine/core/game_object.h"
#include "tests/engine_audio/audio_test_support.h"
#include "tests/device_required.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Sets environment variables for one test and restores them after.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    had_ = std::getenv(name) != nullptr;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (had_) ::setenv(name_, old_.c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

std::shared_ptr<AudioClip> Tone(float hz, double seconds, int rate) {
  std::vector<float> s(size_t(seconds * rate));
  for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * float(std::sin(2 * M_PI * hz * double(i) / rate));
  return AudioClip::Create("tone", std::move(s), 1, rate);
}

TEST(SdlAudioDevice, MixesPlayingSourcesIntoTheDiskDriversFile) {
  const fs::path out = fs::temp_directory_path() / ("orrery_mix_" + std::to_string(::getpid()) + ".raw");
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv file("SDL_DISKAUDIOFILE", out.string());
  InstallSdlAudioDevice();
  Runtime rt;
  auto log = audio_test::CaptureLog(rt);
  auto& audio = AudioSystem::Current();
  if (!audio.SetDevice(AudioDeviceKind::Sdl))
    ORRERY_SKIP_WITHOUT_DEVICE("SDL audio cannot open here: " << (log->empty() ? "" : log->back().message));
  ASSERT_EQ(audio.device(), AudioDeviceKind::Sdl);

  auto* s = GameObject::Create("speaker")->AddComponent<AudioSource>();
  s->clip = Tone(440, 1.0, 22050);
  s->loop = true;
  s->volume = 0.5f;
  s->Play();
  // The disk driver consumes the mix at about real speed; wait (boundedly) for a quarter second of it.
  const uintmax_t wanted = uintmax_t(audio.sampleRate()) * 2 * sizeof(float) / 4;
  std::error_code ec;
  for (int i = 0; i < 400 && (fs::file_size(out, ec) < wanted || ec); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GT(s->time(), 0) << "positions follow the device";
  audio.SetDevice(AudioDeviceKind::Silent);  // closes the file

  std::ifstream in(out, std::ios::binary);
  std::vector<float> mixed(size_t(fs::file_size(out, ec)) / sizeof(float));
  in.read(reinterpret_cast<char*>(mixed.data()), std::streamsize(mixed.size() * sizeof(float)));
  fs::remove(out, ec);
  ASSERT_GE(mixed.size(), wanted / sizeof(float));
  float peak = 0;
  for (float v : mixed) peak = std::max(peak, std::fabs(v));
  EXPECT_NEAR(peak, 0.25f, 0.01f);  // the tone's amplitude at half volume: neither silence nor clipping
}

TEST(SdlAudioDevice, ADeviceThatCannotOpenLeavesTheSilentOneWithAWarning) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  InstallSdlAudioDevice();
  Runtime rt;
  auto log = audio_test::CaptureLog(rt);
  auto& audio = AudioSystem::Current();
  EXPECT_FALSE(audio.SetDevice(AudioDeviceKind::Sdl));
  EXPECT_EQ(audio.device(), AudioDeviceKind::Silent);
  EXPECT_TRUE(audio_test::Logged(*log, LogType::Warning, "playing silently"));

  auto* s = GameObject::Create("speaker")->AddComponent<AudioSource>();
  s->clip = audio_test::ConstantClip(1.0);
  s->Play();
  rt.RunFrames(30, 1.0 / 60);
  EXPECT_FLOAT_EQ(s->time(), 0.5f);
}

}  // namespace
