#pragma once
// The UI part of a frame: every graphic of the screen-space canvases in draw-list order, as quads
// in screen pixels, clipped to their scroll views and masks and faded by their canvas groups.
// Quads with the same picture go to the GPU in one draw: a quad joins the latest batch of its picture
// unless a batch after that one overlaps it (quads that share no pixel blend alike in either order, so
// a row of buttons with an icon each costs one draw for the buttons and one an icon, not two a button). Images are drawn simple, sliced
// or filled horizontally/vertically; tiled images and radial fills are drawn as simple pictures, and
// world-space canvases are not drawn.
//
// Each kind of graphic has a painter, found by the graphic's exact type; a new kind of graphic adds
// its painter in the constructor rather than a branch in Draw. Graphics of a kind without a painter
// are skipped.
//
// While the focus was moved by keys, an accent frame is drawn around the focused control after
// everything else, so it stays visible over whatever the control shows.
#include <span>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/render/color_batch.h"
#include "engine/render/gpu_cache.h"
#include "engine/render/render_programs.h"
#include "engine/render/scene_pass.h"
#include "engine/render/sprite_textures.h"
#include "engine/render/text_painter.h"

namespace engine {

class FontLibrary;
class Graphic;
class Image;
class Text;

class UiPass {
 public:
  UiPass(GlApi& gl, GpuCache& cache, ColorProgram& color, ColorBatch& batch, SpriteTextures& sprites);

  void Draw(const std::vector<Graphic*>& drawList, FontLibrary* fonts, int width, int height, FrameStats& stats);

  // One draw of the last frame: a picture and its quads in screen pixels, in the order drawn.
  struct Batch {
    GLuint texture = 0;
    Rect bounds;                       // of all its quads
    std::vector<ColorVertex> corners;  // four a quad
  };
  // The draws of the last frame, until the next one starts (for benchmarks that draw the same picture).
  std::span<const Batch> lastFrame() const { return {batches_.data(), lastBatchCount_}; }

 private:
  template <class G, void (UiPass::*Paint)(const G&)>
  void AddPainter() {
    painters_[typeid(G)] = [](UiPass& pass, const Graphic& g) { (pass.*Paint)(static_cast<const G&>(g)); };
  }
  void DrawImage(const Image& img);
  void DrawText(const Text& text);
  void DrawFocusFrame(Rect control, int width, int height);
  // Adds a screen quad (clipped on the CPU, so clipping never splits a batch).
  void Quad(Rect r, Vec2 uv0, Vec2 uv1, const Color& c, GLuint texture, const Graphic& g);
  // Puts the quad `q` covering `screen` into a batch of `texture` (see the top of this file).
  void Add(const ColorVertex q[4], const Rect& screen, GLuint texture);
  void DrawBatches();

  GlApi& gl_;
  GpuCache& cache_;
  ColorProgram& color_;
  ColorBatch& batch_;
  SpriteTextures& spriteTextures_;
  std::vector<Batch> batches_;  // the first batchCount_ are this frame's; the rest keep their storage
  size_t batchCount_ = 0, lastBatchCount_ = 0;
  FrameStats* stats_ = nullptr;
  FontLibrary* fonts_ = nullptr;  // of the frame being drawn; nullptr: text is not drawn
  std::unordered_map<std::type_index, void (*)(UiPass&, const Graphic&)> painters_;
  std::vector<GlyphQuad> glyphs_;
};

}  // namespace engine
