#pragma once
// Keeps the GPU no more than a few frames behind the CPU. A window's buffer swap does this by itself;
// an offscreen surface has no swap, so without a pacer the driver queues recorded work for every
// frame drawn and its memory grows with the length of the run (a software rasterizer most of all).
// The pacer puts a fence after each frame and, before a new frame, waits for the fence of the frame
// `depth` frames back, so at most `depth` frames are in flight and the CPU rarely waits.
//
//   FramePacer pacer(gl);           // depth 3
//   pacer.BeginFrame();             // waits for frame N-3 if it is still running
//   renderer.RenderFrame(w, h);
//   pacer.EndFrame();               // fence for this frame
#include <deque>

#include "engine/render/gl_api.h"

namespace engine {

class FramePacer {
 public:
  explicit FramePacer(GlApi& gl, int depth = 3) : gl_(gl), depth_(depth < 1 ? 1 : depth) {}
  ~FramePacer();
  FramePacer(const FramePacer&) = delete;
  FramePacer& operator=(const FramePacer&) = delete;

  void BeginFrame();
  void EndFrame();
  // Waits for every frame in flight (before reading pixels back or tearing down).
  void Drain();
  int inFlight() const { return int(fences_.size()); }
  int depth() const { return depth_; }

 private:
  void WaitOldest();

  GlApi& gl_;
  int depth_;
  std::deque<GLsync> fences_;
};

}  // namespace engine
