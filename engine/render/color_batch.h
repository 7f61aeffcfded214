#pragma once
// Streams coloured, textured triangles (trails, sprites, UI, text) to the GPU in as few draws as
// the state allows: the owner flushes when the picture or clipping changes. Each flush writes into
// the next free part of two long-lived buffers (vertices and indices); only when one is used up is
// it given fresh storage of the same size (or larger, when one flush needs more), so drawing a frame
// allocates nothing on the GPU side in the steady state.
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
  // Buffer storage given out so far (each growth or renewal counts one); for tests and benchmarks.
  int storageRenewals() const { return renewals_; }
  size_t vertexCapacity() const { return vertexCapacity_; }

 private:
  GlApi& gl_;
  VertexArrays arrays_;
  std::vector<ColorVertex> vertices_;
  std::vector<uint32_t> indices_;
  size_t vertexCapacity_ = 0, indexCapacity_ = 0;  // in vertices and indices
  size_t vertexUsed_ = 0, indexUsed_ = 0;
  int renewals_ = 0;

  void Reserve(size_t vertices, size_t indices);
  void Write(GLenum target, size_t offset, size_t bytes, const void* data);
};

}  // namespace engine
