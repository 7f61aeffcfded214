#include "engine/render/instance_buffer.h"

#include <cstddef>

#include "engine/render/shader_sources.h"

namespace engine {

static_assert(sizeof(InstanceData) == 25 * sizeof(float), "instance inputs read tightly packed floats");

InstanceData InstanceData::Of(const Mat4& model) {
  return {model, glm::transpose(glm::inverse(glm::mat3(model)))};
}

InstanceBuffer::InstanceBuffer(GlApi& gl) : gl_(gl) { gl_.GenBuffers(1, &buffer_); }

InstanceBuffer::~InstanceBuffer() { gl_.DeleteBuffers(1, &buffer_); }

void InstanceBuffer::Upload(const std::vector<InstanceData>& data) {
  gl_.BindBuffer(GL_ARRAY_BUFFER, buffer_);
  gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(InstanceData)), data.data(), GL_STREAM_DRAW);
}

void InstanceBuffer::Attach(size_t first) {
  gl_.BindBuffer(GL_ARRAY_BUFFER, buffer_);
  const GLsizei stride = sizeof(InstanceData);
  const size_t base = first * sizeof(InstanceData);
  // A matrix input takes one slot a column.
  for (GLuint col = 0; col < 4; ++col) {
    GLuint slot = kSlotInstanceModel + col;
    gl_.EnableVertexAttribArray(slot);
    gl_.VertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, stride,
                            (void*)(base + offsetof(InstanceData, model) + col * sizeof(Vec4)));
    gl_.VertexAttribDivisor(slot, 1);
  }
  for (GLuint col = 0; col < 3; ++col) {
    GLuint slot = kSlotInstanceNormal + col;
    gl_.EnableVertexAttribArray(slot);
    gl_.VertexAttribPointer(slot, 3, GL_FLOAT, GL_FALSE, stride,
                            (void*)(base + offsetof(InstanceData, normal) + col * sizeof(Vec3)));
    gl_.VertexAttribDivisor(slot, 1);
  }
}

}  // namespace engine
