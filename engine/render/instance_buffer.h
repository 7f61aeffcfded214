#pragma once
// Per-instance model matrices of the lit program's instanced draws: each upload (the opaque part of a
// camera pass, then its blended part) goes to fresh storage of one kept size in the same buffer object,
// then each run of equal meshes points the mesh's vertex array at its slice and draws them all.
//
//   InstanceBuffer instances(gl);
//   instances.Upload(data);                  // every lit item of the pass, in draw order
//   InstancedArray& a = cache.NextInstancedArray(*gpuMesh);
//   gl.BindVertexArray(a.vao);
//   instances.Attach(a, first);              // instances [first, first + n) feed the next draw
//   gl.DrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset, n);
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl_api.h"
#include "engine/render/gpu_cache.h"

namespace engine {

// The vertex program derives the normal matrix from the model's (it costs less there than 9 more
// inputs a vertex cost a software rasteriser's vertex fetch).
struct InstanceData {
  Mat4 model;

  static InstanceData Of(const Mat4& model) { return {model}; }
};

class InstanceBuffer {
 public:
  explicit InstanceBuffer(GlApi& gl);
  ~InstanceBuffer();
  InstanceBuffer(const InstanceBuffer&) = delete;
  InstanceBuffer& operator=(const InstanceBuffer&) = delete;

  void Upload(const std::vector<InstanceData>& data);
  // Sets the instance inputs of `array`, which must be bound, to start at instance `first`; nothing when
  // they already do.
  void Attach(InstancedArray& array, size_t first);

 private:
  GlApi& gl_;
  GLuint buffer_ = 0;
  uint64_t serial_;  // unique to this buffer for the process: GL names are reused once deleted
  size_t capacity_ = 0;  // instances the storage holds
};

}  // namespace engine
