// The real executable, headless, on SDL's disk driver: once the menu is open its music reaches the
// mix that SDL writes to a file. Skipped where SDL audio cannot open.
//
// The run is short (a second and a half of frames, the music's fade-in) and the disk driver takes a
// buffer every 2 ms instead of once per buffer's duration, so the device mixes about ten times faster
// than real time: the track is well past its quiet opening by the end of the fade.
#include <gtest/gtest.h>
#include <sys/wait.h>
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

namespace {

namespace fs = std::filesystem;

struct OrreryRun {
  int status = -1;
  std::string output;
};

OrreryRun RunOrrery(const fs::path& home, const std::string& args) {
  OrreryRun run;
  // Leak reports of the sanitizer build come from the GL driver's own modules; this test is about sound.
  std::string cmd = "cd '" + home.string() + "' && env ASAN_OPTIONS=detect_leaks=0 HOME='" + home.string() + "' XDG_DATA_HOME='" +
                    (home / "data").string() + "' SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=out.raw SDL_DISKAUDIODELAY=2 " + ORRERY_EXE +
                    " " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return run;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) run.output.append(buf, n);
  int raw = pclose(p);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  return run;
}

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
  OrreryRun run = RunOrrery(home, "--headless --audio sdl --frames 90");
  fs::path out = home / "out.raw";
  bool opened = run.output.find("SDL audio on driver 'disk'") != std::string::npos;
  float peak = opened ? Peak(out) : 0;
  std::error_code ec;
  fs::remove_all(home, ec);
  if (!opened) GTEST_SKIP() << "SDL audio cannot open here:\n" << run.output;

  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_NE(run.output.find("Scene loaded: menu"), std::string::npos) << run.output;
  // The mixer writes exact zeros while nothing plays. By the end of the run the menu's track has faded in
  // and is plainly heard (above -40 dBFS).
  EXPECT_GT(peak, 0.01f) << "the mix after the menu appeared is silent or barely audible";
}

}  // namespace
