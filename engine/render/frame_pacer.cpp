#include "engine/render/frame_pacer.h"

#include <cstdint>

namespace engine {

namespace {
// A frame that has not finished after this long is not going to be helped by waiting longer; the
// pacer lets go rather than hang the run (the driver is then the one that is stuck).
constexpr GLuint64 kWaitLimitNs = 5'000'000'000ull;
}  // namespace

FramePacer::~FramePacer() {
  if (!gl_.DeleteSync) return;
  for (GLsync f : fences_) gl_.DeleteSync(f);
}

void FramePacer::WaitOldest() {
  GLsync oldest = fences_.front();
  fences_.pop_front();
  // The flush bit makes sure the fence itself has been submitted, or the wait could never end.
  gl_.ClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitLimitNs);
  gl_.DeleteSync(oldest);
}

void FramePacer::BeginFrame() {
  while (int(fences_.size()) >= depth_) WaitOldest();
}

void FramePacer::EndFrame() {
  GLsync f = gl_.FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  if (f) fences_.push_back(f);
  // Hand this frame's commands to the driver now instead of letting them pile up behind the next one.
  gl_.Flush();
}

void FramePacer::Drain() {
  while (!fences_.empty()) WaitOldest();
}

}  // namespace engine
