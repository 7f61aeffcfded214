#include "engine/render/render_target.h"

#include <cstring>

namespace engine {

bool RenderTarget::Resize(int width, int height, std::string* error) {
  if (width < 1) width = 1;
  if (height < 1) height = 1;
  if (fbo_ && width == width_ && height == height_) return true;
  Release();
  gl_.GenFramebuffers(1, &fbo_);
  gl_.GenRenderbuffers(1, &color_);
  gl_.GenRenderbuffers(1, &depth_);
  gl_.BindRenderbuffer(GL_RENDERBUFFER, color_);
  gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  gl_.BindRenderbuffer(GL_RENDERBUFFER, depth_);
  gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
  gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  GLenum status = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    if (error) *error = "offscreen framebuffer incomplete (status " + std::to_string(status) + ")";
    Release();
    return false;
  }
  width_ = width;
  height_ = height;
  return true;
}

void RenderTarget::Bind() const { gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo_); }

void RenderTarget::BlitToScreen(int width, int height) const {
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  gl_.BlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      width == width_ && height == height_ ? GL_NEAREST : GL_LINEAR);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<uint8_t> RenderTarget::ReadRgb() const {
  std::vector<uint8_t> rgba(size_t(width_) * size_t(height_) * 4);
  if (!fbo_) return {};
  gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
  gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl_.ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // GL rows run bottom-up; pictures are stored top-down.
  std::vector<uint8_t> rgb(size_t(width_) * size_t(height_) * 3);
  for (int y = 0; y < height_; ++y) {
    const uint8_t* src = &rgba[size_t(height_ - 1 - y) * size_t(width_) * 4];
    uint8_t* dst = &rgb[size_t(y) * size_t(width_) * 3];
    for (int x = 0; x < width_; ++x) std::memcpy(dst + x * 3, src + x * 4, 3);
  }
  return rgb;
}

void RenderTarget::Release() {
  if (fbo_) gl_.DeleteFramebuffers(1, &fbo_);
  if (color_) gl_.DeleteRenderbuffers(1, &color_);
  if (depth_) gl_.DeleteRenderbuffers(1, &depth_);
  fbo_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

}  // namespace engine
