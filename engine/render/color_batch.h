#pragma once
// Streams coloured, textured triangles (trails, sprites, UI, text) to the GPU in as few draws as
// the state allows: the owner flushes when the picture or clipping changes.
//
//   batch.Quad(corners, uvs, color);
//   batch.Flush();                     // one draw of everything added since the last flush
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl_api.h"
#include "engine/render/vertex_arrays.h"

namespace engine {

struct ColorVertex {
  float x, y, z;
  float u, v;
  uint8_t r, g, b, a;
};

ColorVertex MakeColorVertex(const Vec3& p, const Vec2& uv, const Color& c);

class ColorBatch {
 public:
  explicit ColorBatch(GlApi& gl);
  ColorBatch(const ColorBatch&) = delete;
  ColorBatch& operator=(const ColorBatch&) = delete;

  // Corners in order around the quad (lower-left, lower-right, upper-right, upper-left for screen quads).
  void Quad(const Vec3 p[4], const Vec2 uv[4], const Color& c);
  void Quad(const ColorVertex v[4]);
  // Adds a triangle strip as separate triangles.
  void Strip(const std::vector<ColorVertex>& strip);

  bool empty() const { return indices_.empty(); }
  // Draws what was added (with the bound program, picture and state) and starts over; returns the draws made.
  int Flush();
  size_t triangleCount() const { return indices_.size() / 3; }

 private:
  GlApi& gl_;
  VertexArrays arrays_;
  std::vector<ColorVertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine
