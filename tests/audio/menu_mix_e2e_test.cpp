// The real executable, headless, on SDL's disk driver: once the menu is open its music reaches the
// mix that SDL writes to a file. Skipped where SDL audio cannot open.
//
// The run is short (two and a half seconds of frames: the music's fade-in and a second of margin for a
// slow start-up, as in the sanitizer build, where the menu opens late) and the disk driver takes a
// buffer every 2 ms instead of once per buffer's duration, so the device mixes about ten times faster
// than real time: the track is well past its quiet opening by the end of the run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tests/e2e/run_orrery.h"
#include "tests/device_required.h"

namespace {

namespace fs = std::filesystem;

// The loudest sample of a file of 32-bit float samples (what the engine gives SDL).
float Peak(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  float peak = 0;
  for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
    float v;
    std::memcpy(&v, &bytes[i], 4);
    if (std::isfinite(v)) peak = std::max(peak, std::fabs(v));
  }
  return peak;
}

TEST(MenuMix, TheMenuMusicIsAudibleInTheDiskDriversFile) {
  fs::path home = fs::temp_directory_path() /
                  ("orrery-menu-mix-" + std::to_string(getpid()) + "-" + std::to_string(std::random_device{}()));
  fs::create_directories(home);
  fs::path out = home / "out.raw";
  // Leak reports of the sanitizer build come from the GL driver's own modules; this test is about sound.
  OrreryRun run = RunOrrery("--audio sdl --frames 150", "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" +
                                                           out.string() + "' SDL_DISKAUDIODELAY=2");
  bool opened = run.output.find("SDL audio on driver 'disk'") != std::string::npos;
  float peak = opened ? Peak(out) : 0;
  std::error_code ec;
  fs::remove_all(home, ec);
  if (!opened) ORRERY_SKIP_WITHOUT_DEVICE("SDL audio cannot open here:\n" << run.output);

  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_NE(run.output.find("Scene loaded: menu"), std::string::npos) << run.output;
  // The mixer writes exact zeros while nothing plays. By the end of the run the menu's track has faded in
  // and is plainly heard (above -40 dBFS).
  EXPECT_GT(peak, 0.01f) << "the mix after the menu appeared is silent or barely audible";
}

}  // namespace
