// The real executable, headless, on SDL's disk driver: Earth's information panel read aloud through the
// speaker button, in English and in German. The music is switched off beforehand, so the mix holds
// only the buttons' clicks and the speech; a click is a few hundredths of a second, speech is longer.
// Skipped where SDL audio cannot open.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/prefs/prefs_store.h"
#include "tests/device_required.h"
#include "tests/e2e/run_orrery.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMixRate = 48000;    // the engine's SDL device: stereo floats at 48 kHz
constexpr float kLoud = 0.0316f;   // -30 dBFS
constexpr const char* kInfoButton = "1208 648";  // the information icon of the Solar System view at 1280x720

std::vector<float> Samples(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<float> out(bytes.size() / 4);
  if (!out.empty()) std::memcpy(out.data(), bytes.data(), out.size() * 4);
  return out;
}

// Tenths of a second of the mix whose peak is above -30 dBFS.
int LoudTenths(const std::vector<float>& stereo) {
  const size_t window = kMixRate / 10 * 2;
  int loud = 0;
  for (size_t at = 0; at + window <= stereo.size(); at += window) {
    float peak = 0;
    for (size_t i = at; i < at + window; ++i)
      if (std::isfinite(stereo[i])) peak = std::max(peak, std::fabs(stereo[i]));
    if (peak > kLoud) ++loud;
  }
  return loud;
}

float Peak(const std::vector<float>& stereo) {
  float peak = 0;
  for (float v : stereo)
    if (std::isfinite(v)) peak = std::max(peak, std::fabs(v));
  return peak;
}

void MusicOff(const fs::path& prefs) {
  engine::Runtime rt;
  rt.log.set_echo(false);
  auto& store = rt.GetService<engine::PrefsStore>();
  ASSERT_TRUE(store.Open(prefs.string()));
  store.SetInt("music", 0);
  ASSERT_TRUE(store.Save());
}

TEST(ReadAloudMix, EarthsPanelIsSpokenInEnglishAndGermanWithinTwoSeconds) {
  for (const auto& [language, code] : {std::pair{"English", "en"}, std::pair{"German", "de"}}) {
    fs::path home = fs::temp_directory_path() /
                    ("orrery-read-aloud-" + std::to_string(getpid()) + "-" + std::to_string(std::random_device{}()));
    fs::create_directories(home);
    MusicOff(home / "prefs.sqlite");
    std::ofstream(home / "input.txt") << "at 150 tap-text " << Caption("Solar_System", code) << "\nat 300 tap-object Earth\n"
                                      << "at 400 tap " << kInfoButton << "\nat 440 tap-text " << Caption("Read_aloud", code)
                                      << "\n";
    // The run ends two seconds (120 paced frames) after the speaker button is pressed.
    const fs::path out = home / "out.raw";
    OrreryRun run = RunOrrery(std::string("--audio sdl --frames 560 --screen 1280x720 --language ") + language +
                                  " --prefs " + (home / "prefs.sqlite").string() + " --input " + (home / "input.txt").string(),
                              "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + out.string() +
                                  "' SDL_DISKAUDIODELAY=2");
    const bool opened = run.output.find("SDL audio on driver 'disk'") != std::string::npos;
    const std::vector<float> mix = opened ? Samples(out) : std::vector<float>();
    std::error_code ec;
    fs::remove_all(home, ec);
    if (!opened) ORRERY_SKIP_WITHOUT_DEVICE("SDL audio cannot open here:\n" << run.output);

    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_LT(run.Find("error "), 0) << language << ": " << run.output;
    EXPECT_LT(run.Find("Speech: no voices"), 0) << language << ": the speaker button was hidden";
    std::printf("%s: peak %.1f dBFS, %d loud tenths of a second\n", language, 20 * std::log10(Peak(mix) + 1e-9f),
                LoudTenths(mix));
    EXPECT_GT(Peak(mix), kLoud) << language;
    EXPECT_GE(LoudTenths(mix), 5) << language << ": half a second of sound above -30 dBFS is speech, not clicks";
  }
}

}  // namespace
