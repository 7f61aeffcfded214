#pragma once
// An offscreen framebuffer (colour and depth) that frames are drawn into, so the last frame can be
// read back at any time (screenshots) and then shown on the window.
//
//   RenderTarget target(gl);
//   target.Resize(1280, 720);
//   target.Bind();  ... draw ...
//   target.BlitToScreen(windowWidth, windowHeight);
//   std::vector<uint8_t> rgb = target.ReadRgb();   // top row first
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/gl_api.h"

namespace engine {

class RenderTarget {
 public:
  explicit RenderTarget(GlApi& gl) : gl_(gl) {}
  ~RenderTarget() { Release(); }
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // (Re)creates the buffers when the size changed; false with `error` when the driver refuses.
  bool Resize(int width, int height, std::string* error = nullptr);
  void Bind() const;
  void BlitToScreen(int width, int height) const;
  // The picture as RGB rows, top row first (as image files store them).
  std::vector<uint8_t> ReadRgb() const;

  int width() const { return width_; }
  int height() const { return height_; }
  bool valid() const { return fbo_ != 0; }

 private:
  void Release();
  GlApi& gl_;
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace engine
