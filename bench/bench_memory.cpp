// Peak resident memory of the real executable, headless at 1280 × 720 offscreen, after 600 and after
// 6000 frames in each scene of the build that a person spends time in. Memory that stays flat over a
// run gives a ratio near 1. Goals: ratio (6000 / 600) ≤ 1.1 and every peak ≤ 200 MB.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The peak resident set of one run in megabytes, or -1 when the run failed.
double PeakMegabytes(const std::string& scene, int frames) {
  std::string exe = std::string(ORRERY_BINARY_DIR) + "/orrery";
  std::string prefs = "/tmp/orrery-bench-memory-" + std::to_string(getpid()) + ".sqlite";
  std::vector<std::string> args = {exe, "--headless", "--frames", std::to_string(frames), "--screen", "1280x720",
                                   "--prefs", prefs, "--seed", "1"};
  if (scene != "menu") args.insert(args.end(), {"--scene", scene});
  pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (pid < 0 || wait4(pid, &status, 0, &usage) < 0) return -1;
  std::remove(prefs.c_str());
  for (const char* suffix : {"-wal", "-shm"}) std::remove((prefs + suffix).c_str());
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_PeakMemory(benchmark::State& state, std::string scene) {
  double short_run = 0, long_run = 0;
  for (auto _ : state) {
    short_run = PeakMegabytes(scene, 600);
    long_run = PeakMegabytes(scene, 6000);
  }
  if (short_run <= 0 || long_run <= 0) {
    state.SkipWithError(("the run of scene '" + scene + "' failed; try build/orrery --headless --frames 600").c_str());
    return;
  }
  state.counters["peak600_MB"] = short_run;
  state.counters["peak6000_MB"] = long_run;
  state.counters["ratio"] = long_run / short_run;
}

// The menu, and every 3D scene once it is in the build list.
std::vector<std::string> Scenes() {
  std::vector<std::string> scenes = {"menu"};
  std::ifstream in(std::string(ORRERY_SOURCE_DIR) + "/assets/build.json");
  std::stringstream text;
  text << in.rdbuf();
  for (const char* s : {"solar_system", "universe", "game_quest"})
    if (text.str().find(std::string("\"") + s + "\"") != std::string::npos) scenes.push_back(s);
  return scenes;
}

}  // namespace

int main(int argc, char** argv) {
  for (const std::string& scene : Scenes())
    benchmark::RegisterBenchmark(("PeakMemory/" + scene).c_str(), BM_PeakMemory, scene)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
