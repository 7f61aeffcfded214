#pragma once
// GPU copies of meshes and pictures, made on first draw and refreshed when their version changes.
// Copies of objects that no longer exist are deleted by Sweep(). Needs the GL context current,
// also when destroyed.
// Pictures are uploaded as the quality settings allow (QualitySettings::masterTextureLimit and
// maxTextureSize): halved on the CPU before upload, so the memory is really saved, and uploaded
// again when those settings change. Trilinear pictures get a full mip-map chain. After an upload the
// picture's CPU copy is released (Texture::ReleasePixels).
//
//   GpuCache cache(gl);
//   const GpuMesh* m = cache.MeshFor(*mesh);     // vertex array ready to draw
//   GLuint tex = cache.TextureFor(texture.get()); // white 1x1 for nullptr
//   cache.uploadedSize(texture.get());            // {2048, 1024} for a 4096 x 2048 picture, limit 1
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/gl_api.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

// How much detail the GPU copy of a picture keeps.
struct TextureBudget {
  int droppedLevels = 0;  // halvings of mip-mapped pictures
  int maxSide = 0;        // halvings of every picture until both sides fit; 0: no limit
  bool operator==(const TextureBudget&) const = default;
};

struct GpuTextureSize {
  int width = 0, height = 0;
  bool operator==(const GpuTextureSize&) const = default;
};

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  uint64_t version = 0;
  std::shared_ptr<bool> life;
};

class GpuCache {
 public:
  explicit GpuCache(GlApi& gl);
  ~GpuCache();
  GpuCache(const GpuCache&) = delete;
  GpuCache& operator=(const GpuCache&) = delete;

  const GpuMesh* MeshFor(const Mesh& mesh);
  GLuint TextureFor(const Texture* texture);
  // A single-channel picture shown as white with the channel as opacity (glyph atlases).
  GLuint CoverageTextureFor(const void* owner, const std::shared_ptr<bool>& life, int size, const uint8_t* data,
                            uint64_t version);
  GLuint whiteTexture() const { return white_; }
  // Size of the picture's GPU copy (level 0); zero before its first upload.
  GpuTextureSize uploadedSize(const Texture* texture) const;

  // Deletes the GPU copies of destroyed meshes and pictures.
  void Sweep();
  size_t meshCount() const { return meshes_.size(); }
  size_t textureCount() const { return textures_.size(); }

 private:
  struct GpuTexture {
    GLuint id = 0;
    uint64_t version = 0;
    std::shared_ptr<bool> life;
    // What the copy was made with; a change of any of them uploads again.
    TextureBudget budget;
    FilterMode filter = FilterMode::Trilinear;
    GpuTextureSize size;
  };
  void Upload(GpuMesh& g, const Mesh& mesh);
  TextureBudget CurrentTextureBudget() const;
  void Upload(GpuTexture& g, const Texture& t, const TextureBudget& budget);

  GlApi& gl_;
  GLuint white_ = 0;
  GLint maxDriverTextureSize_ = 0;
  std::unordered_map<const void*, GpuMesh> meshes_;
  std::unordered_map<const void*, GpuTexture> textures_;
};

}  // namespace engine
