#pragma once
// The 3D part of a frame for one camera. The camera clears (to its colour, or to its colour under the
// star sky), every draw source on a layer the camera draws submits itself to the draw list, items
// outside the view are dropped, and the rest are drawn in key order: opaque surfaces first (repeated
// meshes instanced), then blended ones from the farthest to the nearest (neighbouring quads with the
// same picture and blend in one batch). Sources of blended quads only (trails, sprites) submit after
// the opaque surfaces have been sent, so the GPU draws those while the quads are being built.
#include <span>
#include <vector>

#include "engine/core/camera.h"
#include "engine/render/color_batch.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu_cache.h"
#include "engine/render/instance_buffer.h"
#include "engine/render/light.h"
#include "engine/render/render_programs.h"
#include "engine/render/sprite_textures.h"
#include "engine/render/star_sky.h"

namespace engine {

class World;

struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
  int culled = 0;  // draw items left out because they lay outside their camera's view
};

struct SceneSource {
  const DrawSource* source = nullptr;
  int layer = -1;  // matched against the camera's culling mask; -1: drawn by every camera
};

// The visible draw sources and lights of the open scenes, gathered once a frame for every camera.
struct SceneContents {
  std::vector<SceneSource> sources;  // renderers in creation order, then the engine's own sources
  std::vector<Light*> lights;        // directional lights first; no ambient ones
  Color ambient{0, 0, 0, 1};         // the ambient lights' sum
  static SceneContents Gather(const World& world, std::span<const DrawSource* const> engineSources = {});
};

class ScenePass {
 public:
  // `lit` is the full lit program, `litPlain` its plain variant (LitProgram::plain).
  ScenePass(GlApi& gl, GpuCache& cache, LitProgram& lit, LitProgram& litPlain, ColorProgram& color,
            ColorBatch& batch, SpriteTextures& sprites, StarSky& sky)
      : gl_(gl), cache_(cache), color_(color), batch_(batch), spriteTextures_(sprites), sky_(sky), instances_(gl) {
    lits_[0].program = &lit;
    lits_[1].program = &litPlain;
  }

  // Draws into the bound framebuffer of `width` × `height` pixels, inside the camera's viewport.
  void Draw(const Camera& camera, const SceneContents& scene, int width, int height, FrameStats& stats);

  // Hands the opaque surfaces to the driver before the quads are built and the blended surfaces drawn.
  // A software rasterizer starts filling pixels only when it is handed work, so its threads then fill
  // the opaque part while this thread goes on with the rest of the frame; tiled GPUs would store and reload their tiles for
  // it, so it is off unless the driver draws on the CPU (see DriverTraits).
  void set_flushAfterOpaque(bool on) { flushAfterOpaque_ = on; }

 private:
  void Clear(const Camera& camera, int width, int height, FrameStats& stats);
  DrawContext ContextFor(const Camera& camera, int viewportHeight);
  void Submit(const SceneContents& scene, const Camera& camera, const DrawContext& ctx, bool blendedQuadSources);
  void UploadInstances(size_t begin, size_t end);
  void BeginExecute();
  // Draws the list's items [begin, end), their instances uploaded first.
  void Execute(const SceneContents& scene, size_t begin, size_t end, FrameStats& stats);
  void UseLit(const SceneContents& scene, bool plain);
  void UseColor();
  void DrawMeshes(const DrawItem& item, size_t firstInstance, size_t count, Vec2 texelsShown, bool blending,
                  FrameStats& stats);
  void DrawQuads(size_t begin, size_t end, FrameStats& stats);
  void ApplyBlend(MaterialBlend blend);
  void SetCulling(bool on);
  void SetMaterialUniforms(const Material& m);

  // The material's uniforms last set on a lit program.
  struct MaterialUniforms {
    Vec4 texTransform{0}, color{0};
    Vec3 emission{0};
    int lit = 0;
    bool operator==(const MaterialUniforms&) const = default;
  };
  // A lit program with what this camera's draws have set on it so far.
  struct LitState {
    LitProgram* program = nullptr;
    bool ready = false;  // camera and light uniforms set
    bool materialKnown = false;
    MaterialUniforms material;
  };

  GlApi& gl_;
  GpuCache& cache_;
  LitState lits_[2];          // full, plain
  LitState* lit_ = &lits_[0];  // the one in use
  ColorProgram& color_;
  ColorBatch& batch_;
  SpriteTextures& spriteTextures_;
  StarSky& sky_;
  InstanceBuffer instances_;
  DrawList list_;
  std::vector<InstanceData> instanceData_;
  Material fallback_;  // white: sub-meshes without a material show their vertex colours
  Mat4 viewProj_{1};
  bool colorReady_ = false;  // this camera's uniforms are set on the colour program
  bool blending_ = false;
  bool flushAfterOpaque_ = false;
  // State set by this camera's draws so far, so a run of draws sets only what changes (unset: not known).
  enum class Known : uint8_t { No, Off, On };
  Known culling_ = Known::No;
  const ShaderProgram* program_ = nullptr;
  bool blendKnown_ = false;
  MaterialBlend blend_ = MaterialBlend::Opaque;
};

}  // namespace engine
