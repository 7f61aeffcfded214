#include "engine/render/color_batch.h"

#include <cstddef>


namespace engine {

namespace {
uint8_t ToByte(float v) { return uint8_t(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f); }
}  // namespace

ColorVertex MakeColorVertex(const Vec3& p, const Vec2& uv, const Color& c) {
  return {p.x, p.y, p.z, uv.x, uv.y, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

ColorBatch::ColorBatch(GlApi& gl)
    : gl_(gl),
      arrays_(gl, {sizeof(ColorVertex), 3, offsetof(ColorVertex, x), offsetof(ColorVertex, u),
                   offsetof(ColorVertex, r)}) {}

void ColorBatch::Quad(const Vec3 p[4], const Vec2 uv[4], const Color& c) {
  ColorVertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = MakeColorVertex(p[i], uv[i], c);
  Quad(v);
}

void ColorBatch::Quad(const ColorVertex v[4]) {
  uint32_t base = uint32_t(vertices_.size());
  vertices_.insert(vertices_.end(), v, v + 4);
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void ColorBatch::Strip(const std::vector<ColorVertex>& strip) {
  if (strip.size() < 3) return;
  uint32_t base = uint32_t(vertices_.size());
  vertices_.insert(vertices_.end(), strip.begin(), strip.end());
  for (uint32_t i = 0; i + 2 < strip.size(); ++i) indices_.insert(indices_.end(), {base + i, base + i + 1, base + i + 2});
}

int ColorBatch::Flush() {
  if (indices_.empty()) {
    vertices_.clear();
    return 0;
  }
  gl_.BindVertexArray(arrays_.vao);
  gl_.BindBuffer(GL_ARRAY_BUFFER, arrays_.vbo);
  gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(ColorVertex)), vertices_.data(), GL_STREAM_DRAW);
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, arrays_.ibo);
  gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(uint32_t)), indices_.data(), GL_STREAM_DRAW);
  gl_.DrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_INT, nullptr);
  gl_.BindVertexArray(0);
  vertices_.clear();
  indices_.clear();
  return 1;
}

}  // namespace engine
