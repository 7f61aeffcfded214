// Frame times of the shipped Solar System at 1280 × 720 offscreen with Earth's information panel open,
// while the speaker button's text is synthesized by espeak-ng, beside the frames of the same view just
// before each press with nothing spoken or playing. Frames are paced at 60 a second as a window's are,
// and each is waited on until the GPU is done; the main thread's own CPU time of each frame is taken
// too, which tells work the frame does for speech from a machine busy elsewhere. The sound goes through
// SDL's disk driver into /dev/null, so the mixer runs on its own thread as with a real device. Each of
// ten rounds stops the speech of the one before, waits, and presses the speaker again, so every round
// synthesizes anew. Goal: frames during synthesis under 25 ms, and near their quiet peers (ratio ~1).
//
// Each language runs in a child process: the application's process-wide state (the scene request, the
// string tables' language) is made for one start-up a process.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <thread>
#include <vector>

#include "app/registration.h"
#include "engine/audio/audio_system.h"
#include "engine/backends/display.h"
#include "engine/backends/input_script.h"
#include "engine/content/content_install.h"
#include "engine/content/type_registry.h"
#include "engine/core/runtime.h"
#include "engine/speech/espeak_speech_synthesizer.h"
#include "engine/speech/speech_service.h"
#include "localization/localizator.h"
#include "shell/custom_level_loader.h"

using namespace engine;

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kStep = 1.0 / 60;
constexpr int kRounds = 10;
constexpr int kQuietFrames = 40;  // a round's peers, just before its press
constexpr int kFramesAfterSynthesis = 2;  // the frame that takes the clip and the one that starts it playing
constexpr const char* kInfoButton = "1208 648";  // the information icon of the Solar System view at 1280x720

// The real backend, counting its syntheses and their time.
class WatchedSynthesizer : public SpeechSynthesizer {
 public:
  std::atomic<int> finished{0};
  std::atomic<double> seconds{0};       // spent synthesizing
  std::atomic<double> audioSeconds{0};  // of speech made

  bool HasVoices() override { return real_.HasVoices(); }
  bool Synthesize(const std::string& text, const std::string& voice, const std::atomic<bool>& cancel,
                  SpeechAudio* out, std::string* error) override {
    auto start = std::chrono::steady_clock::now();
    bool ok = real_.Synthesize(text, voice, cancel, out, error);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    audioSeconds += out->frequency > 0 ? double(out->samples.size()) / out->frequency : 0;
    ++finished;
    return ok;
  }

 private:
  EspeakSpeechSynthesizer real_;
};

double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

// Median, 99th percentile and worst of a series of frame times.
struct Spread {
  double median = 0, p99 = 0, max = 0;
  static Spread Of(const std::vector<double>& ms) { return {Quantile(ms, 0.5), Quantile(ms, 0.99), Quantile(ms, 1)}; }
};

struct Figures {
  Spread quiet, synth;     // wall time a frame
  Spread quietCpu, synthCpu;  // the main thread's own share
  double synthFrames = 0, synthSeconds = 0, audioSeconds = 0, sdlAudio = 0;
  char failure[160] = {};
};

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

bool Fail(Figures* f, const std::string& why) {
  std::snprintf(f->failure, sizeof f->failure, "%s", why.c_str());
  return false;
}

// One start-up in `language`: the Solar System, Earth tapped, its panel opened, then the quiet frames
// and the frames of each synthesis.
bool Measure(const std::string& language, Figures* f) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  Runtime rt;
  rt.log.set_echo(getenv("BENCH_LOG") != nullptr);
  rt.app.dataPath = std::string(ORRERY_BINARY_DIR) + "/share/orrery";
  rt.app.screenWidth = kWidth;
  rt.app.screenHeight = kHeight;
  ParseSystemLanguage(language, &rt.app.systemLanguage);
  Display& display = rt.GetService<Display>();
  DisplayOptions o;
  o.headless = true;
  o.width = kWidth;
  o.height = kHeight;
  if (!display.Open(o)) return Fail(f, "no GL driver");
  RegisterAllTypes(Types());
  if (!InstallContent(rt)) return Fail(f, "the content did not install from " + rt.app.dataPath);
  f->sdlAudio = AudioSystem::Current().SetDevice(AudioDeviceKind::Sdl) ? 1 : 0;
  auto watched = std::make_unique<WatchedSynthesizer>();
  WatchedSynthesizer* synth = watched.get();
  rt.GetService<SpeechService>().Use(std::move(watched));
  CustomLevelLoader::RequestScene("solar_system");
  rt.scenes.OpenNow(rt.scenes.buildList().front());
  bool open = false;
  for (int i = 0; i < 1200 && !open; ++i) {
    rt.Step(kStep);
    Scene* s = rt.scenes.activeScene();
    open = s && s->name == "solar_system" && !rt.scenes.HasPendingLoad();
  }
  if (!open) return Fail(f, "the solar_system scene did not open");
  if (rt.GetService<SpeechService>().voices() != SpeechVoices::Available) return Fail(f, "espeak-ng has no voices here");

  // Earth, its panel, and time for the panel's text and pictures to settle.
  const long at = rt.time.frameCount;
  const std::string speaker = Localizator::GetString("Read_aloud");
  std::string script = "at " + std::to_string(at + 10) + " tap-object Earth\nat " + std::to_string(at + 100) +
                       " tap " + kInfoButton + "\n";
  std::string error;
  if (!rt.GetService<InputScript>().Parse(script, "bench", &error)) return Fail(f, error);
  for (int i = 0; i < 300; ++i) rt.Step(kStep);

  GlApi& gl = display.renderer()->gl();
  using Clock = std::chrono::steady_clock;
  Clock::time_point next = Clock::now();
  double lastCpu = 0;  // the main thread's own time in the latest frame
  auto frame = [&] {
    std::this_thread::sleep_until(next);
    // A late frame starts the next period from now rather than letting the following ones catch up back to back.
    next = std::max(next, Clock::now()) + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kStep));
    Clock::time_point a = Clock::now();
    const double cpu = ThreadCpuMs();
    rt.Step(kStep);
    gl.Finish();
    lastCpu = ThreadCpuMs() - cpu;
    return std::chrono::duration<double>(Clock::now() - a).count() * 1000;
  };

  std::vector<double> quiet, synthesizing;
  std::vector<double> quietCpu, synthesizingCpu;
  auto press = [&] {
    const long tap = rt.time.frameCount + 1;
    return rt.GetService<InputScript>().Parse("at " + std::to_string(tap) + " tap-text " + speaker + "\n", "bench", &error);
  };
  for (int round = 0; round < kRounds; ++round) {
    if (round > 0) {  // stops the speech playing
      if (!press()) return Fail(f, error);
      for (int i = 0; i < 20; ++i) frame();
    }
    for (int i = 0; i < kQuietFrames; ++i) {
      quiet.push_back(frame());
      quietCpu.push_back(lastCpu);
    }
    // From the frame of the press until the clip plays.
    const int done = synth->finished;
    if (!press()) return Fail(f, error);
    int after = -1;
    for (int i = 0; i < 60 * 10 && after < kFramesAfterSynthesis; ++i) {
      synthesizing.push_back(frame());
      synthesizingCpu.push_back(lastCpu);
      if (synth->finished != done) ++after;
    }
    if (synth->finished == done) return Fail(f, "the speaker press started no synthesis ('" + speaker + "')");
    for (int i = 0; i < 60; ++i) frame();  // a second of the speech playing
  }
  f->quiet = Spread::Of(quiet);
  f->synth = Spread::Of(synthesizing);
  f->quietCpu = Spread::Of(quietCpu);
  f->synthCpu = Spread::Of(synthesizingCpu);
  f->synthFrames = double(synthesizing.size());
  f->synthSeconds = synth->seconds;
  f->audioSeconds = synth->audioSeconds;
  rt.Shutdown();
  return true;
}

// Measure in a child process, the figures back through a pipe.
bool MeasureInChild(const std::string& language, Figures* f) {
  int fds[2];
  if (pipe(fds) != 0) return Fail(f, "no pipe");
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    Figures child;
    Measure(language, &child);
    ssize_t n = write(fds[1], &child, sizeof child);
    _exit(n == ssize_t(sizeof child) ? 0 : 1);
  }
  close(fds[1]);
  ssize_t n = pid > 0 ? read(fds[0], f, sizeof *f) : -1;
  close(fds[0]);
  int status = 0;
  if (pid > 0) waitpid(pid, &status, 0);
  if (n != ssize_t(sizeof *f)) return Fail(f, "the measuring process for " + language + " ended without figures");
  return f->failure[0] == 0;
}

void BM_ReadAloudFrames(benchmark::State& state, std::string language) {
  Figures f;
  bool ok = false;
  for (auto _ : state) ok = MeasureInChild(language, &f);
  if (!ok) {
    state.SkipWithError(f.failure);
    return;
  }
  for (const auto& [name, spread] : {std::pair{"quiet", f.quiet}, std::pair{"synth", f.synth}}) {
    state.counters[std::string(name) + "_median_ms"] = spread.median;
    state.counters[std::string(name) + "_p99_ms"] = spread.p99;
    state.counters[std::string(name) + "_max_ms"] = spread.max;
  }
  state.counters["median_ratio"] = f.quiet.median > 0 ? f.synth.median / f.quiet.median : 0;
  state.counters["max_ratio"] = f.quiet.max > 0 ? f.synth.max / f.quiet.max : 0;
  state.counters["quiet_cpu_median_ms"] = f.quietCpu.median;
  state.counters["synth_cpu_median_ms"] = f.synthCpu.median;
  state.counters["synth_cpu_max_ms"] = f.synthCpu.max;
  state.counters["synth_frames"] = f.synthFrames;
  state.counters["synth_s"] = f.synthSeconds;
  state.counters["speech_s"] = f.audioSeconds;
  state.counters["sdl_audio"] = f.sdlAudio;
}
BENCHMARK_CAPTURE(BM_ReadAloudFrames, English, std::string("English"))->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ReadAloudFrames, German, std::string("German"))->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
