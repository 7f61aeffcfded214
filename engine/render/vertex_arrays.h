#pragma once
// A vertex array with its vertex and index buffers for the colour program's inputs (position, texture
// coordinates, 8-bit colour), set up from where each input sits in the caller's vertex type.
//
//   VertexArrays va(gl, {sizeof(ColorVertex), 3, offsetof(ColorVertex, x), offsetof(ColorVertex, u),
//                        offsetof(ColorVertex, r)});
//   gl.BindVertexArray(va.vao);
#include <cstddef>

#include "engine/render/gl_api.h"

namespace engine {

struct ColorVertexLayout {
  GLsizei stride;
  GLint positionComponents;  // 2 or 3; a missing z reads as 0
  size_t positionOffset, uvOffset, colorOffset;
};

class VertexArrays {
 public:
  VertexArrays(GlApi& gl, const ColorVertexLayout& layout);
  ~VertexArrays();
  VertexArrays(const VertexArrays&) = delete;
  VertexArrays& operator=(const VertexArrays&) = delete;

  GLuint vao = 0, vbo = 0, ibo = 0;

 private:
  GlApi& gl_;
};

}  // namespace engine
