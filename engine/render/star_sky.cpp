#include "engine/render/star_sky.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace engine {

namespace {

// A small generator whose output is fixed by its seed on every platform (unlike the standard
// library's distributions).
class StarRandom {
 public:
  explicit StarRandom(uint64_t seed) : state_(seed) {}
  float Next() {  // [0, 1)
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return float(z >> 40) / float(1u << 24);
  }
  float Gaussian() {  // mean 0, deviation 1
    float u = std::max(Next(), 1e-7f), v = Next();
    return std::sqrt(-2.0f * std::log(u)) * std::cos(6.2831853f * v);
  }

 private:
  uint64_t state_;
};

Vec3 UniformDirection(StarRandom& rng) {
  float z = rng.Next() * 2 - 1, a = rng.Next() * 6.2831853f, r = std::sqrt(1 - z * z);
  return {r * std::cos(a), z, r * std::sin(a)};
}

// Near a great circle tilted across the sky, thinning out away from it.
Vec3 BandDirection(StarRandom& rng) {
  const Vec3 axisA = glm::normalize(Vec3(1, 0.35f, 0.2f));
  const Vec3 axisB = glm::normalize(glm::cross(axisA, Vec3(0.1f, 1, 0.3f)));
  const Vec3 pole = glm::cross(axisA, axisB);
  float along = rng.Next() * 6.2831853f, across = rng.Gaussian() * 0.12f;
  return glm::normalize((axisA * std::cos(along) + axisB * std::sin(along)) * std::cos(across) + pole * std::sin(across));
}

// Most stars are faint: magnitudes follow the sky's count, growing about 2.2 times a magnitude.
float Magnitude(StarRandom& rng) {
  const float lo = -1.0f, hi = 6.0f, growth = 0.35f;  // log10 of the growth
  float a = std::pow(10.0f, growth * lo), b = std::pow(10.0f, growth * hi);
  return std::log10(a + rng.Next() * (b - a)) / growth;
}

// Hot stars look blue-white, cool ones yellow to orange; most look white.
Vec3 Tint(StarRandom& rng) {
  float t = rng.Next();
  if (t < 0.15f) return {0.72f, 0.82f, 1.0f};
  if (t < 0.65f) return {1.0f, 1.0f, 1.0f};
  if (t < 0.88f) return {1.0f, 0.93f, 0.78f};
  return {1.0f, 0.78f, 0.58f};
}

struct StarVertex {
  float direction[3];
  float corner[3];
  uint8_t color[4];
};

uint8_t ToByte(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

}  // namespace

std::vector<Star> MakeStars(uint64_t seed, int count) {
  StarRandom rng(seed);
  std::vector<Star> stars;
  stars.reserve(size_t(std::max(0, count)));
  for (int i = 0; i < count; ++i) {
    bool inBand = rng.Next() < 0.4f;
    Star s;
    s.direction = inBand ? BandDirection(rng) : UniformDirection(rng);
    float magnitude = Magnitude(rng);
    if (inBand) magnitude = std::max(magnitude, 3.5f);  // the band is a haze of faint stars
    // Flux relative to the brightest, shown with a display curve so faint stars stay visible.
    float flux = std::pow(10.0f, -0.4f * (magnitude + 1.0f));
    s.brightness = std::clamp(0.3f + 0.7f * std::pow(flux, 0.4f), 0.0f, 1.0f);
    s.color = Tint(rng);
    s.radius = 1.7f + 3.0f * std::pow(flux, 0.5f);
    stars.push_back(s);
  }
  return stars;
}

StarSky::~StarSky() {
  if (vao_) gl_.DeleteVertexArrays(1, &vao_);
  if (vbo_) gl_.DeleteBuffers(1, &vbo_);
  if (ibo_) gl_.DeleteBuffers(1, &ibo_);
}

bool StarSky::Build() {
  std::string error;
  if (!program_.Build(gl_, dialect_, &error)) {
    Debug::LogError("StarSky: the star program failed to build, skyboxes show their background colour: " + error);
    failed_ = true;
    return false;
  }
  std::vector<StarVertex> verts;
  std::vector<uint32_t> idx;
  const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (const Star& s : MakeStars(kSeed, kStarCount)) {
    uint32_t base = uint32_t(verts.size());
    for (const auto& c : corners)
      verts.push_back({{s.direction.x, s.direction.y, s.direction.z}, {c[0], c[1], s.radius},
                       {ToByte(s.color.r), ToByte(s.color.g), ToByte(s.color.b), ToByte(s.brightness)}});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  indexCount_ = GLsizei(idx.size());
  gl_.GenVertexArrays(1, &vao_);
  gl_.GenBuffers(1, &vbo_);
  gl_.GenBuffers(1, &ibo_);
  gl_.BindVertexArray(vao_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts.size() * sizeof(StarVertex)), verts.data(), GL_STATIC_DRAW);
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(uint32_t)), idx.data(), GL_STATIC_DRAW);
  const GLsizei stride = sizeof(StarVertex);
  gl_.EnableVertexAttribArray(kSlotPosition);
  gl_.VertexAttribPointer(kSlotPosition, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(StarVertex, direction));
  gl_.EnableVertexAttribArray(kSlotNormal);
  gl_.VertexAttribPointer(kSlotNormal, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(StarVertex, corner));
  gl_.EnableVertexAttribArray(kSlotColor);
  gl_.VertexAttribPointer(kSlotColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, (void*)offsetof(StarVertex, color));
  gl_.BindVertexArray(0);
  return true;
}

int StarSky::Draw(const Camera& camera, int width, int height) {
  if (failed_ || (!vao_ && !Build())) return 0;
  // A perspective of the camera's own angle even for orthographic cameras: the sky is infinitely far.
  float fov = camera.orthographic ? 60.0f : camera.fieldOfView;
  Mat4 proj = glm::perspective(glm::radians(fov), float(width) / float(std::max(1, height)), 0.1f, 10.0f);
  Mat4 view = glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::mat4_cast(glm::inverse(camera.transform()->rotation()));
  Mat4 viewProj = proj * view;
  program_.program.Use();
  gl_.UniformMatrix4fv(program_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
  gl_.Uniform2f(program_.pixel, 2.0f / float(std::max(1, width)), 2.0f / float(std::max(1, height)));
  gl_.Disable(GL_DEPTH_TEST);
  gl_.Disable(GL_CULL_FACE);
  gl_.DepthMask(GL_FALSE);
  gl_.Enable(GL_BLEND);
  gl_.BlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);  // light added to the background colour
  gl_.BindVertexArray(vao_);
  gl_.DrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
  gl_.BindVertexArray(0);
  gl_.Disable(GL_BLEND);
  gl_.DepthMask(GL_TRUE);
  return 1;
}

}  // namespace engine
