// Frames per second of the engine's renderer at 1280 × 720 offscreen, beside a minimal raw-GL loop
// drawing the same spheres in the same run, and the time from process start to the first frame.
// Goals on this machine's software GL: engine ≥ 0.8 × raw, ≥ 60 fps median, first frame ≤ 400 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <unistd.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/backends/display.h"
#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/color_batch.h"
#include "engine/render/gpu_cache.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_programs.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_target.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

constexpr int kWidth = 1280, kHeight = 720, kSpheres = 30;

std::shared_ptr<Texture> BandedTexture() {
  auto t = std::make_shared<Texture>();
  std::vector<uint8_t> px(256 * 128 * 4);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 256; ++x) {
      uint8_t* p = &px[size_t(y * 256 + x) * 4];
      p[0] = uint8_t(120 + 100 * std::sin(y * 0.3)), p[1] = uint8_t(90 + (x % 32) * 3), p[2] = 80, p[3] = 255;
    }
  t->SetPixels(256, 128, px);
  return t;
}

Vec3 OrbitPosition(int i, double t) {
  float r = 3.0f + 0.5f * float(i % 10), a = float(i) * 0.7f + float(t) * (0.3f + 0.02f * float(i));
  return {r * std::cos(a), float(i / 10) - 1.0f, 12 + r * std::sin(a)};
}

struct Orbiter : Component {
  int index = 0;
  void Update() override { transform()->set_position(OrbitPosition(index, Time::time())); }
};

// 30 textured, lit spheres with trails, and a full-screen panel of text.
void BuildFixture(const std::shared_ptr<Texture>& tex) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>();
  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->set_rotation(LookRotation({1, -0.5f, 1}));
  sun->AddComponent<Light>();
  auto mesh = Mesh::FromShape(MeshShape::Sphere);
  auto mat = std::make_shared<Material>();
  mat->mainTexture = tex;
  for (int i = 0; i < kSpheres; ++i) {
    GameObject* go = GameObject::Create("Planet");
    go->AddComponent<Orbiter>()->index = i;
    go->AddComponent<MeshFilter>()->mesh = mesh;
    go->AddComponent<MeshRenderer>()->sharedMaterials = {mat};
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 3;
    trail->startWidth = 0.15f;
  }
  GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* panel = GameObject::CreateWith<RectTransform>("Panel");
  AsRect(panel)->SetParent(canvas->transform(), false);
  AsRect(panel)->anchorMin = {0, 0};
  AsRect(panel)->anchorMax = {1, 1};
  AsRect(panel)->sizeDelta = {0, 0};
  panel->AddComponent<Image>()->color = {0.05f, 0.05f, 0.15f, 0.35f};
  for (int row = 0; row < 18; ++row) {
    GameObject* label = GameObject::CreateWith<RectTransform>("Line");
    RectTransform* r = AsRect(label);
    r->SetParent(panel->transform(), false);
    r->anchorMin = {0, 1 - float(row + 1) / 18};
    r->anchorMax = {1, 1 - float(row) / 18};
    r->sizeDelta = {-40, 0};
    auto* t = label->AddComponent<Text>();
    t->fontSize = 28;
    t->color = Color::White();
    t->text = "<b>Jupiter</b> — mass 1.898e27 kg, radius 69 911 km; Юпитер, 木星 " + std::to_string(row);
  }
}

DisplayOptions Offscreen() {
  DisplayOptions o;
  o.headless = true;
  o.width = kWidth;
  o.height = kHeight;
  return o;
}

// Seconds since this process started (from the kernel's record of its start).
double SecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string s((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  size_t close = s.rfind(')');
  if (close == std::string::npos) return -1;
  // Fields after the command name; starttime is field 22 of the line, the 20th after ')'.
  size_t pos = close + 2;
  for (int field = 3; field < 22 && pos != std::string::npos; ++field) pos = s.find(' ', pos) + 1;
  double start = std::stod(s.substr(pos)) / double(sysconf(_SC_CLK_TCK));
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9 - start;
}

// The display of a fresh runtime, opened offscreen; nullptr (and the benchmark skipped) without GL.
Display* OpenOffscreen(Runtime& rt, benchmark::State& state) {
  rt.log.set_echo(false);
  Display& d = rt.GetService<Display>();
  if (d.Open(Offscreen())) return &d;
  state.SkipWithError("no GL driver");
  return nullptr;
}

// Registered first, so it sees a fresh process: nothing of SDL or the driver is loaded yet.
void BM_ProcessStartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Runtime rt;
    Display* d = OpenOffscreen(rt, state);
    if (!d) return;
    BuildFixture(BandedTexture());
    rt.Step(1.0 / 60);
    d->renderer()->gl().Finish();
    state.counters["ms_since_process_start"] = SecondsSinceProcessStart() * 1000;
  }
}
BENCHMARK(BM_ProcessStartToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_EngineFrame(benchmark::State& state) {
  Runtime rt;
  Display* d = OpenOffscreen(rt, state);
  if (!d) return;
  BuildFixture(BandedTexture());
  for (int i = 0; i < 30; ++i) rt.Step(1.0 / 60);  // trails grown, glyphs and pictures uploaded
  for (auto _ : state) {
    rt.Step(1.0 / 60);
    d->renderer()->gl().Finish();
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draws"] = d->renderer()->lastFrame().drawCalls;
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);

// The same spheres straight through GL: one program, one mesh, one texture, uniforms and a draw each,
// plus the full-screen panel as one blended quad (trails and text are the engine's extra work).
void BM_RawGlFrame(benchmark::State& state) {
  Runtime rt;
  Display* d = OpenOffscreen(rt, state);
  if (!d) return;
  GlApi& gl = d->window().gl();
  LitProgram lit;
  ColorProgram color;
  std::string error;
  if (!lit.Build(gl, d->window().dialect(), true, &error) || !color.Build(gl, d->window().dialect(), &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  RenderTarget target(gl);
  target.Resize(kWidth, kHeight);
  GpuCache cache(gl);
  auto mesh = Mesh::FromShape(MeshShape::Sphere);
  auto tex = BandedTexture();
  const GpuMesh* g = cache.MeshFor(*mesh);
  GLuint texture = cache.TextureFor(tex.get());
  const ColorVertex panel[4] = {MakeColorVertex({-1, -1, 0}, {0, 0}, {0.05f, 0.05f, 0.15f, 0.35f}),
                                MakeColorVertex({1, -1, 0}, {1, 0}, {0.05f, 0.05f, 0.15f, 0.35f}),
                                MakeColorVertex({1, 1, 0}, {1, 1}, {0.05f, 0.05f, 0.15f, 0.35f}),
                                MakeColorVertex({-1, 1, 0}, {0, 1}, {0.05f, 0.05f, 0.15f, 0.35f})};
  GLuint panelVao = 0, panelVbo = 0;
  gl.GenVertexArrays(1, &panelVao);
  gl.GenBuffers(1, &panelVbo);
  gl.BindVertexArray(panelVao);
  gl.BindBuffer(GL_ARRAY_BUFFER, panelVbo);
  gl.BufferData(GL_ARRAY_BUFFER, sizeof panel, panel, GL_STATIC_DRAW);
  gl.EnableVertexAttribArray(kSlotPosition);
  gl.VertexAttribPointer(kSlotPosition, 3, GL_FLOAT, GL_FALSE, sizeof(ColorVertex), (void*)offsetof(ColorVertex, x));
  gl.EnableVertexAttribArray(kSlotUV);
  gl.VertexAttribPointer(kSlotUV, 2, GL_FLOAT, GL_FALSE, sizeof(ColorVertex), (void*)offsetof(ColorVertex, u));
  gl.EnableVertexAttribArray(kSlotColor);
  gl.VertexAttribPointer(kSlotColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ColorVertex), (void*)offsetof(ColorVertex, r));
  gl.BindVertexArray(0);
  Camera* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
  Mat4 viewProj = cam->projectionMatrix() * cam->worldToCameraMatrix();
  Vec3 toLight = -glm::normalize(Vec3(1, -0.5f, 1));
  double t = 30.0 / 60;  // where the engine's spheres are after its warm-up frames
  for (auto _ : state) {
    t += 1.0 / 60;
    target.Bind();
    gl.Viewport(0, 0, kWidth, kHeight);
    gl.ClearColor(0.02f, 0.02f, 0.06f, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl.Enable(GL_DEPTH_TEST);
    gl.Enable(GL_CULL_FACE);
    gl.FrontFace(GL_CW);
    lit.program.Use();
    gl.UniformMatrix4fv(lit.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    gl.Uniform3f(lit.ambient, 0.12f, 0.12f, 0.14f);
    gl.Uniform1i(lit.lightCount, 1);
    Vec4 lp(toLight, 0), lc(1, 1, 1, 10);
    gl.Uniform4fv(lit.lightPosition, 1, glm::value_ptr(lp));
    gl.Uniform4fv(lit.lightColor, 1, glm::value_ptr(lc));
    gl.Uniform4f(lit.color, 1, 1, 1, 1);
    gl.Uniform3f(lit.emission, 0, 0, 0);
    gl.Uniform4f(lit.texTransform, 1, 1, 0, 0);
    gl.Uniform1i(lit.lit, 1);
    gl.Uniform1i(lit.texture, 0);
    gl.BindTexture(GL_TEXTURE_2D, texture);
    gl.BindVertexArray(g->vao);
    for (int i = 0; i < kSpheres; ++i) {
      // The lit program reads its matrices per instance; without an instance array bound, the
      // current attribute values stand in: the model's columns (the shader derives the normal matrix).
      Mat4 model = glm::translate(Mat4(1), OrbitPosition(i, t));
      for (GLuint c = 0; c < 4; ++c) gl.VertexAttrib4f(kSlotInstanceModel + c, model[c].x, model[c].y, model[c].z, model[c].w);
      gl.DrawElements(GL_TRIANGLES, GLsizei(mesh->triangles.size()), GL_UNSIGNED_INT, nullptr);
    }
    // The panel: a blended quad over the whole view, in clip space.
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_CULL_FACE);
    gl.Enable(GL_BLEND);
    gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    color.program.Use();
    Mat4 identity(1);
    gl.UniformMatrix4fv(color.viewProj, 1, GL_FALSE, glm::value_ptr(identity));
    gl.Uniform1i(color.texture, 0);
    gl.BindTexture(GL_TEXTURE_2D, cache.whiteTexture());
    gl.BindVertexArray(panelVao);
    gl.DrawArrays(GL_TRIANGLE_FAN, 0, 4);
    gl.Disable(GL_BLEND);
    gl.BindVertexArray(0);
    gl.Finish();
  }
  gl.DeleteVertexArrays(1, &panelVao);
  gl.DeleteBuffers(1, &panelVbo);
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RawGlFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
