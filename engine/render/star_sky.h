#pragma once
// The sky a Skybox camera clears to: a few thousand stars of varied brightness and slight colour, with
// a denser band of faint ones across the sky, seen from the camera's orientation but never nearer or
// farther. The stars are made from a fixed seed, so every run shows the same sky, and go to the GPU
// once, on the first draw.
//
//   StarSky sky(gl, dialect);
//   sky.Draw(camera, viewportWidth, viewportHeight);   // after clearing to the background colour
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/render/gl_api.h"
#include "engine/render/render_programs.h"

namespace engine {

struct Star {
  Vec3 direction;  // unit
  Vec3 color;      // tint, each channel 0..1
  float brightness = 0;  // 0..1
  float radius = 0;      // pixels
};

// The sky's stars for `seed`: the same list on every machine.
std::vector<Star> MakeStars(uint64_t seed, int count);

class StarSky {
 public:
  static constexpr uint64_t kSeed = 0x5eed'0f'5ca1e5ULL;
  static constexpr int kStarCount = 4500;

  StarSky(GlApi& gl, GlslDialect dialect) : gl_(gl), dialect_(dialect) {}
  ~StarSky();
  StarSky(const StarSky&) = delete;
  StarSky& operator=(const StarSky&) = delete;

  // Adds the stars to the bound framebuffer's viewport of `width` × `height` pixels; depth is untouched.
  // Returns the draw calls made (0 when the program could not be built).
  int Draw(const Camera& camera, int width, int height);

 private:
  bool Build();

  GlApi& gl_;
  GlslDialect dialect_;
  StarProgram program_;
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLsizei indexCount_ = 0;
  bool failed_ = false;  // reported once; the sky then stays plain
};

}  // namespace engine
