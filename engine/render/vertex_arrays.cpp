#include "engine/render/vertex_arrays.h"

#include "engine/render/shader_sources.h"

namespace engine {

VertexArrays::VertexArrays(GlApi& gl, const ColorVertexLayout& l) : gl_(gl) {
  gl_.GenVertexArrays(1, &vao);
  gl_.GenBuffers(1, &vbo);
  gl_.GenBuffers(1, &ibo);
  gl_.BindVertexArray(vao);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vbo);
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  gl_.EnableVertexAttribArray(kSlotPosition);
  gl_.VertexAttribPointer(kSlotPosition, l.positionComponents, GL_FLOAT, GL_FALSE, l.stride, (void*)l.positionOffset);
  gl_.EnableVertexAttribArray(kSlotUV);
  gl_.VertexAttribPointer(kSlotUV, 2, GL_FLOAT, GL_FALSE, l.stride, (void*)l.uvOffset);
  gl_.EnableVertexAttribArray(kSlotColor);
  gl_.VertexAttribPointer(kSlotColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, l.stride, (void*)l.colorOffset);
  gl_.BindVertexArray(0);
}

VertexArrays::~VertexArrays() {
  gl_.DeleteVertexArrays(1, &vao);
  gl_.DeleteBuffers(1, &vbo);
  gl_.DeleteBuffers(1, &ibo);
}

}  // namespace engine
