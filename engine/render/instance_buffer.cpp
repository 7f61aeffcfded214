#include "engine/render/instance_buffer.h"

#include <algorithm>
#include <atomic>
#include <cstddef>

#include "engine/render/shader_sources.h"

namespace engine {

static_assert(sizeof(InstanceData) == 16 * sizeof(float), "instance inputs read tightly packed floats");

namespace {
std::atomic<uint64_t> nextSerial{1};
}  // namespace

InstanceBuffer::InstanceBuffer(GlApi& gl) : gl_(gl), serial_(nextSerial++) { gl_.GenBuffers(1, &buffer_); }

InstanceBuffer::~InstanceBuffer() { gl_.DeleteBuffers(1, &buffer_); }

void InstanceBuffer::Upload(const std::vector<InstanceData>& data) {
  gl_.BindBuffer(GL_ARRAY_BUFFER, buffer_);
  if (data.size() > capacity_) capacity_ = std::max(data.size(), capacity_ * 2);
  // Fresh storage every upload: the last frame's draws, or an earlier camera's in this one, may still
  // read the old contents, and writing over them would make the driver wait for those draws first.
  // The buffer object stays, so the instance inputs pointing into it stay valid.
  gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_ * sizeof(InstanceData)), nullptr, GL_STREAM_DRAW);
  gl_.BufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(data.size() * sizeof(InstanceData)), data.data());
}

void InstanceBuffer::Attach(InstancedArray& array, size_t first) {
  // New storage from Upload keeps the buffer object, so inputs pointing into it stay valid.
  if (array.instanceSource == serial_ && array.instanceFirst == first) return;
  array.instanceSource = serial_;
  array.instanceFirst = first;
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
}

}  // namespace engine
