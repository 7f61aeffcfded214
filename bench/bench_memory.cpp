// Peak resident memory of the real executable, headless at 1280 × 720 offscreen, after 600 and after
// 6000 frames in each scene of the build that a person spends time in, and over a five-minute scripted
// tour of the Solar System that visits every body (after its first minute and at its end). Memory that
// stays flat over a run gives a ratio near 1. Goals: ratio ≤ 1.1 and every peak ≤ 200 MB.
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
double PeakMegabytes(const std::string& scene, int frames, const std::string& script = "") {
  std::string exe = std::string(ORRERY_BINARY_DIR) + "/orrery";
  std::string prefs = "/tmp/orrery-bench-memory-" + std::to_string(getpid()) + ".sqlite";
  std::vector<std::string> args = {exe, "--headless", "--frames", std::to_string(frames), "--screen", "1280x720",
                                   "--prefs", prefs, "--seed", "1"};
  if (scene != "menu") args.insert(args.end(), {"--scene", scene});
  if (!script.empty()) args.insert(args.end(), {"--input", script});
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

// The planets with their moons, in the order the tour visits them.
const std::vector<std::pair<std::string, std::vector<std::string>>> kSystem = {
    {"Mercury", {}},
    {"Venus", {}},
    {"Earth", {"Moon"}},
    {"Mars", {"Phobos", "Deimos"}},
    {"Jupiter", {"Io", "Europa", "Ganymede", "Callisto"}},
    {"Saturn", {"Mimas", "Enceladus", "Tethys", "Dione", "Rhea", "Titan", "Iapetus"}},
    {"Uranus", {"Miranda", "Ariel", "Umbriel", "Titania", "Oberon"}},
    {"Neptune", {"Triton"}},
    {"Pluto", {"Charon"}},
};
constexpr int kTourFrames = 18000, kVisitFrames = 580;

// One visit from the overview: tap the planet, open its children and tap the moon (when there is one),
// turn the view, zoom in and out, back to the overview, and zoom there.
void Visit(std::ostream& out, int at, const std::string& planet, const std::string& moon) {
  out << "at " << at << " tap-object " << planet << "\n";
  if (!moon.empty()) out << "at " << at + 90 << " tap 1112 648\nat " << at + 120 << " tap-text " << moon << "\n";
  out << "at " << at + 200 << " drag 400 360 800 380 40\n";
  for (int i = 0; i < 20; ++i) out << "at " << at + 260 + i << " wheel 1\n";
  for (int i = 0; i < 20; ++i) out << "at " << at + 300 + i << " wheel -1\n";
  out << "at " << at + 420 << " tap-text Back\n";
  for (int i = 0; i < 10; ++i) out << "at " << at + 480 + i << " wheel " << (i < 5 ? 1 : -1) << "\n";
}

// The tour's input script, written once: every planet and every moon, over and over until the time is up.
std::string TourScript() {
  std::string path = "/tmp/orrery-bench-tour-" + std::to_string(getpid()) + ".txt";
  std::ofstream out(path);
  int at = 30;
  while (at + kVisitFrames < kTourFrames)
    for (const auto& [planet, moons] : kSystem) {
      for (size_t m = 0; m <= moons.size() && at + kVisitFrames < kTourFrames; ++m, at += kVisitFrames)
        Visit(out, at, planet, m == moons.size() ? "" : moons[m]);
      if (at + kVisitFrames >= kTourFrames) break;
    }
  return path;
}

void BM_SolarSystemTour(benchmark::State& state) {
  std::string script = TourScript();
  double minute = 0, whole = 0;
  for (auto _ : state) {
    minute = PeakMegabytes("solar_system", 3600, script);
    whole = PeakMegabytes("solar_system", kTourFrames, script);
  }
  std::remove(script.c_str());
  if (minute <= 0 || whole <= 0) {
    state.SkipWithError("the tour of the Solar System failed; try build/orrery --headless --scene solar_system");
    return;
  }
  state.counters["peak_minute_MB"] = minute;
  state.counters["peak_tour_MB"] = whole;
  state.counters["ratio"] = whole / minute;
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
  benchmark::RegisterBenchmark("SolarSystemTour", BM_SolarSystemTour)->Iterations(1)->Unit(benchmark::kSecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
