#pragma once
// GPU copies of meshes and pictures, made on first draw and refreshed when their version changes.
// Copies of objects that no longer exist are deleted by Sweep(). Needs the GL context current,
// also when destroyed.
//
//   GpuCache cache(gl);
//   const GpuMesh* m = cache.MeshFor(*mesh);     // vertex array ready to draw
//   GLuint tex = cache.TextureFor(texture.get()); // white 1x1 for nullptr
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/gl_api.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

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

  // Deletes the GPU copies of destroyed meshes and pictures.
  void Sweep();
  size_t meshCount() const { return meshes_.size(); }
  size_t textureCount() const { return textures_.size(); }

 private:
  struct GpuTexture {
    GLuint id = 0;
    uint64_t version = 0;
    std::shared_ptr<bool> life;
  };
  void Upload(GpuMesh& g, const Mesh& mesh);
  void Upload(GpuTexture& g, const Texture& t);

  GlApi& gl_;
  GLuint white_ = 0;
  std::unordered_map<const void*, GpuMesh> meshes_;
  std::unordered_map<const void*, GpuTexture> textures_;
};

}  // namespace engine
