// A Solar-System-like frame at 1280 × 720 offscreen: a Sun, 30 lit textured planets of four sizes with
// trails, a ring and a skybox camera, drawn through the engine's renderer, and the same meshes drawn by
// a bare GL loop in the same process and context. Each iteration draws one frame of each and waits for
// the GPU after each, so both times are real; the counters give both and engine / raw.
// The raw loop draws no star sky: that is one draw of the engine's own that the ratio includes.
//
// The scene is built by BuildSolarScene; a later change can load a real scene file there instead.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/backends/display.h"
#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/color_batch.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_target.h"
#include "engine/render/shader_program.h"
#include "engine/render/shader_sources.h"
#include "engine/render/trail_renderer.h"

using namespace engine;

namespace {

constexpr int kWidth = 1280, kHeight = 720, kPlanets = 30;
constexpr float kSizes[] = {0.3f, 0.5f, 0.8f, 1.2f};
constexpr double kStep = 1.0 / 60;
constexpr float kTrailSeconds = 3, kTrailWidth = 0.15f;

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

float PlanetSize(int i) { return kSizes[i % 4]; }

Vec3 PlanetPosition(int i, double t) {
  float r = 4.0f + 0.9f * float(i), a = float(i) * 2.4f + float(t) * (1.2f / (1 + 0.15f * float(i)));
  return {r * std::cos(a), 0.3f * std::sin(float(i)), r * std::sin(a)};
}

Mat4 CameraPose() { return glm::inverse(glm::lookAt(Vec3(0, 22, -38), Vec3(0, 0, 0), Vec3(0, 1, 0))); }

struct Orbiter : Component {
  int index = 0;
  void Update() override { transform()->set_position(PlanetPosition(index, Time::time())); }
};

// The scene in the open runtime. Returns nothing: the benchmark only draws what the world holds.
void BuildSolarScene(const std::shared_ptr<Texture>& tex) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  Mat4 pose = CameraPose();
  cam->transform()->set_position(Vec3(pose[3]));
  cam->transform()->set_rotation(LookRotation(Vec3(0, 0, 0) - Vec3(pose[3])));
  auto* c = cam->AddComponent<Camera>();
  c->clearFlags = CameraClearFlags::Skybox;
  c->farClipPlane = 500;

  auto sphere = Mesh::FromShape(MeshShape::Sphere);
  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->localScale = Vec3(3);
  sun->AddComponent<MeshFilter>()->mesh = sphere;
  auto glow = std::make_shared<Material>();
  glow->color = {1, 0.85f, 0.4f, 1};
  glow->emissionColor = Color::White();
  glow->lit = false;
  sun->AddComponent<MeshRenderer>()->sharedMaterials = {glow};
  auto* light = sun->AddComponent<Light>();
  light->type = LightType::Point;
  light->range = 200;

  auto surface = std::make_shared<Material>();
  surface->mainTexture = tex;
  for (int i = 0; i < kPlanets; ++i) {
    GameObject* go = GameObject::Create("Planet");
    go->transform()->localScale = Vec3(PlanetSize(i));
    go->AddComponent<Orbiter>()->index = i;
    go->AddComponent<MeshFilter>()->mesh = sphere;
    go->AddComponent<MeshRenderer>()->sharedMaterials = {surface};
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = kTrailSeconds;
    trail->startWidth = trail->endWidth = kTrailWidth;
  }
  GameObject* ring = GameObject::Create("Ring");
  ring->transform()->set_position(PlanetPosition(5, 0));
  ring->transform()->localScale = Vec3(2.5f);
  ring->transform()->set_eulerAngles({20, 0, 0});
  ring->AddComponent<MeshFilter>()->mesh = Mesh::FromShape(MeshShape::Ring);
  auto dust = std::make_shared<Material>();
  dust->color = {0.9f, 0.8f, 0.6f, 1};
  dust->doubleSided = true;
  ring->AddComponent<MeshRenderer>()->sharedMaterials = {dust};
}

// Minimal programs of the bare loop: one uniform model matrix a draw, a single point light.
const char* const kRawLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
uniform mat4 uModel;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
void main() {
  vec4 w = uModel * vec4(aPosition, 1.0);
  vWorld = w.xyz;
  vNormal = mat3(uModel) * aNormal;
  vUV = aUV;
  gl_Position = uViewProj * w;
}
)";
const char* const kRawLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform float uLit;
out vec4 fragColor;
void main() {
  vec4 base = uColor * texture(uTexture, vUV);
  float d = max(dot(normalize(vNormal), normalize(-vWorld)), 0.0);
  fragColor = vec4(base.rgb * mix(1.0, 0.12 + d, uLit), base.a);
}
)";

struct RawMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei count = 0;
};

RawMesh Upload(GlApi& gl, const Mesh& m) {
  std::vector<float> v;
  for (size_t i = 0; i < m.vertices.size(); ++i)
    v.insert(v.end(), {m.vertices[i].x, m.vertices[i].y, m.vertices[i].z, m.normals[i].x, m.normals[i].y,
                       m.normals[i].z, m.uv[i].x, m.uv[i].y});
  RawMesh r;
  r.count = GLsizei(m.triangles.size());
  gl.GenVertexArrays(1, &r.vao);
  gl.GenBuffers(1, &r.vbo);
  gl.GenBuffers(1, &r.ibo);
  gl.BindVertexArray(r.vao);
  gl.BindBuffer(GL_ARRAY_BUFFER, r.vbo);
  gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
  gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, r.ibo);
  gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.triangles.size() * 4), m.triangles.data(), GL_STATIC_DRAW);
  for (GLuint slot : {0u, 1u, 2u}) gl.EnableVertexAttribArray(slot);
  gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 32, nullptr);
  gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 32, (void*)12);
  gl.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 32, (void*)24);
  gl.BindVertexArray(0);
  return r;
}

void Release(GlApi& gl, RawMesh& m) {
  gl.DeleteVertexArrays(1, &m.vao);
  gl.DeleteBuffers(1, &m.vbo);
  gl.DeleteBuffers(1, &m.ibo);
}

// The same frame by hand: Sun, planets, ring one draw each, all trails as one streamed triangle list.
class RawSolarFrame {
 public:
  RawSolarFrame(GlApi& gl, GlslDialect dialect, const Texture& tex) : gl_(gl), target_(gl) {
    std::string error;
    lit_.Build(gl, ShaderSource(dialect, kRawLitVertex), ShaderSource(dialect, kRawLitFragment), &error);
    color_.Build(gl, ShaderSource(dialect, kColorVertexShader), ShaderSource(dialect, kColorFragmentShader), &error);
    target_.Resize(kWidth, kHeight);
    sphere_ = Upload(gl, *Mesh::FromShape(MeshShape::Sphere));
    ring_ = Upload(gl, *Mesh::FromShape(MeshShape::Ring));
    gl.GenTextures(1, &texture_);
    gl.BindTexture(GL_TEXTURE_2D, texture_);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex.width(), tex.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, tex.pixels().data());
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    const uint8_t white[4] = {255, 255, 255, 255};
    gl.GenTextures(1, &white_);
    gl.BindTexture(GL_TEXTURE_2D, white_);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    trails_ = std::make_unique<VertexArrays>(gl, ColorVertexLayout{sizeof(ColorVertex), 3, offsetof(ColorVertex, x),
                                                                   offsetof(ColorVertex, u), offsetof(ColorVertex, r)});
    viewProj_ = glm::perspective(glm::radians(60.0f), float(kWidth) / kHeight, 0.3f, 500.0f) * glm::inverse(CameraPose());
  }
  ~RawSolarFrame() {
    Release(gl_, sphere_);
    Release(gl_, ring_);
    gl_.DeleteTextures(1, &texture_);
    gl_.DeleteTextures(1, &white_);
  }

  void Draw(double t) {
    target_.Bind();
    gl_.Viewport(0, 0, kWidth, kHeight);
    gl_.ClearColor(0.02f, 0.02f, 0.06f, 1);
    gl_.DepthMask(GL_TRUE);
    gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl_.Enable(GL_DEPTH_TEST);
    gl_.Enable(GL_CULL_FACE);
    gl_.FrontFace(GL_CW);
    lit_.Use();
    gl_.UniformMatrix4fv(lit_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj_));
    gl_.Uniform1i(lit_.Uniform("uTexture"), 0);
    gl_.ActiveTexture(GL_TEXTURE0);
    DrawMesh(sphere_, glm::scale(Mat4(1), Vec3(3)), white_, {1, 0.85f, 0.4f, 1}, 0);
    for (int i = 0; i < kPlanets; ++i)
      DrawMesh(sphere_, glm::scale(glm::translate(Mat4(1), PlanetPosition(i, t)), Vec3(PlanetSize(i))), texture_,
               {1, 1, 1, 1}, 1);
    gl_.Disable(GL_CULL_FACE);
    Mat4 ring = glm::translate(Mat4(1), PlanetPosition(5, 0)) * glm::rotate(Mat4(1), glm::radians(20.0f), Vec3(1, 0, 0));
    DrawMesh(ring_, glm::scale(ring, Vec3(2.5f)), white_, {0.9f, 0.8f, 0.6f, 1}, 1);
    DrawTrails(t);
    gl_.Disable(GL_DEPTH_TEST);
    gl_.BindVertexArray(0);
  }

 private:
  void DrawMesh(const RawMesh& m, const Mat4& model, GLuint tex, Color c, float lit) {
    gl_.UniformMatrix4fv(lit_.Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(model));
    gl_.Uniform4f(lit_.Uniform("uColor"), c.r, c.g, c.b, c.a);
    gl_.Uniform1f(lit_.Uniform("uLit"), lit);
    gl_.BindTexture(GL_TEXTURE_2D, tex);
    gl_.BindVertexArray(m.vao);
    gl_.DrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr);
  }

  // A flat ribbon along each planet's last seconds of orbit, fading towards its end.
  void DrawTrails(double t) {
    const int steps = 40;
    verts_.clear();
    for (int i = 0; i < kPlanets; ++i)
      for (int k = 0; k < steps; ++k) {
        double a = t - kTrailSeconds * k / steps, b = t - kTrailSeconds * (k + 1) / steps;
        Vec3 p = PlanetPosition(i, a), q = PlanetPosition(i, b), side(0, kTrailWidth * 0.5f, 0);
        Color ca{1, 1, 1, 1 - float(k) / steps}, cb{1, 1, 1, 1 - float(k + 1) / steps};
        ColorVertex v[4] = {MakeColorVertex(p - side, {0, 0}, ca), MakeColorVertex(p + side, {0, 1}, ca),
                            MakeColorVertex(q + side, {1, 1}, cb), MakeColorVertex(q - side, {1, 0}, cb)};
        verts_.insert(verts_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
      }
    gl_.Enable(GL_BLEND);
    gl_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl_.DepthMask(GL_FALSE);
    color_.Use();
    gl_.UniformMatrix4fv(color_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj_));
    gl_.Uniform1i(color_.Uniform("uTexture"), 0);
    gl_.BindTexture(GL_TEXTURE_2D, white_);
    gl_.BindVertexArray(trails_->vao);
    gl_.BindBuffer(GL_ARRAY_BUFFER, trails_->vbo);
    gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts_.size() * sizeof(ColorVertex)), verts_.data(), GL_STREAM_DRAW);
    gl_.DrawArrays(GL_TRIANGLES, 0, GLsizei(verts_.size()));
    gl_.DepthMask(GL_TRUE);
    gl_.Disable(GL_BLEND);
  }

  GlApi& gl_;
  RenderTarget target_;
  ShaderProgram lit_, color_;
  RawMesh sphere_, ring_;
  GLuint texture_ = 0, white_ = 0;
  std::unique_ptr<VertexArrays> trails_;
  std::vector<ColorVertex> verts_;
  Mat4 viewProj_{1};
};

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_SolarSceneEngineVsRawGl(benchmark::State& state) {
  Runtime rt;
  rt.log.set_echo(false);
  Display& d = rt.GetService<Display>();
  DisplayOptions o;
  o.headless = true;
  o.width = kWidth;
  o.height = kHeight;
  if (!d.Open(o)) {
    state.SkipWithError("no GL driver");
    return;
  }
  auto tex = BandedTexture();
  BuildSolarScene(tex);
  for (int i = 0; i < 200; ++i) rt.Step(kStep);  // trails grown to full length, everything uploaded
  GlApi& gl = d.renderer()->gl();
  RawSolarFrame raw(gl, d.window().dialect(), *tex);
  double engineSeconds = 0, rawSeconds = 0, t = 200 * kStep;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    Clock::time_point a = Clock::now();
    rt.Step(kStep);
    gl.Finish();
    Clock::time_point b = Clock::now();
    raw.Draw(t += kStep);
    gl.Finish();
    Clock::time_point c = Clock::now();
    engineSeconds += Seconds(b - a);
    rawSeconds += Seconds(c - b);
  }
  double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
  state.counters["engine_ms"] = engineSeconds / n * 1000;
  state.counters["raw_ms"] = rawSeconds / n * 1000;
  state.counters["engine_over_raw"] = rawSeconds > 0 ? engineSeconds / rawSeconds : 0;
  state.counters["engine_draws"] = d.renderer()->lastFrame().drawCalls;
  state.counters["engine_culled"] = d.renderer()->lastFrame().culled;
}
BENCHMARK(BM_SolarSceneEngineVsRawGl)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
