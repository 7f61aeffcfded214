#pragma once
// The 3D part of a frame for one camera: opaque meshes first, then transparent meshes, trails and
// sprites from the farthest to the nearest.
#include <vector>

#include "engine/core/camera.h"
#include "engine/render/color_batch.h"
#include "engine/render/gpu_cache.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_programs.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_textures.h"
#include "engine/render/trail_renderer.h"

namespace engine {

class World;

struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
};

// The visible renderers and lights of the open scenes, gathered once a frame for every camera.
struct SceneContents {
  std::vector<MeshRenderer*> meshes;
  std::vector<TrailRenderer*> trails;
  std::vector<SpriteRenderer*> sprites;
  std::vector<Light*> lights;  // directional lights first
  static SceneContents Gather(const World& world);
};

class ScenePass {
 public:
  ScenePass(GlApi& gl, GpuCache& cache, LitProgram& lit, ColorProgram& color, ColorBatch& batch,
            SpriteTextures& sprites)
      : gl_(gl), cache_(cache), lit_(lit), color_(color), batch_(batch), spriteTextures_(sprites) {}

  // Draws into the bound framebuffer of `width` × `height` pixels, inside the camera's viewport.
  void Draw(const Camera& camera, const SceneContents& scene, int width, int height, FrameStats& stats);

 private:
  struct Transparent {
    float distance;
    int sortingOrder;
    int renderQueue;
    const Renderer* renderer;
    int subMesh;
  };
  void Clear(const Camera& camera);
  void BeginLit(const Mat4& viewProj, const SceneContents& scene);
  void DrawSubMesh(const MeshRenderer& r, const Mesh& mesh, int subMesh, const Material* m, FrameStats& stats);
  void DrawTrail(const TrailRenderer& t, const Vec3& eye, FrameStats& stats);
  void DrawSprite(const SpriteRenderer& s, FrameStats& stats);
  void ApplyBlend(const Material* m);
  const Material* MaterialFor(const Renderer& r, int subMesh) const;

  GlApi& gl_;
  GpuCache& cache_;
  LitProgram& lit_;
  ColorProgram& color_;
  ColorBatch& batch_;
  SpriteTextures& spriteTextures_;
  Material fallback_;  // white: sub-meshes without a material show their vertex colours
  Mat4 viewProj_{1};
};

}  // namespace engine
