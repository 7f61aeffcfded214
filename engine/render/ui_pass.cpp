#include "engine/render/ui_pass.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/game_object.h"
#include "engine/render/font_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_navigator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) { return a + (b - a) * t; }

const Color kFocusFrameColor{1.0f, 193 / 255.0f, 77 / 255.0f, 1};
// At the 1920 × 1080 reference; scaled with the screen, never thinner than two pixels.
constexpr float kFocusFrameWidth = 4, kFocusFrameMargin = 6;

}  // namespace

UiPass::UiPass(GlApi& gl, GpuCache& cache, ColorProgram& color, ColorBatch& batch, SpriteTextures& sprites)
    : gl_(gl), cache_(cache), color_(color), batch_(batch), spriteTextures_(sprites) {
  AddPainter<Image, &UiPass::DrawImage>();
  AddPainter<Text, &UiPass::DrawText>();
}

void UiPass::Add(const ColorVertex q[4], const Rect& screen, GLuint texture) {
  for (size_t i = batchCount_; i-- > 0;) {
    Batch& b = batches_[i];
    if (b.texture == texture) {
      b.corners.insert(b.corners.end(), q, q + 4);
      b.bounds = Rect::MinMax(std::min(b.bounds.xMin(), screen.xMin()), std::min(b.bounds.yMin(), screen.yMin()),
                              std::max(b.bounds.xMax(), screen.xMax()), std::max(b.bounds.yMax(), screen.yMax()));
      return;
    }
    if (b.bounds.Overlaps(screen)) break;  // drawn after that batch, it would cover the quad
  }
  if (batchCount_ == batches_.size()) batches_.emplace_back();
  Batch& b = batches_[batchCount_++];
  b.texture = texture;
  b.bounds = screen;
  b.corners.assign(q, q + 4);
}

void UiPass::DrawBatches() {
  for (size_t i = 0; i < batchCount_; ++i) {
    const Batch& b = batches_[i];
    for (size_t k = 0; k + 4 <= b.corners.size(); k += 4) batch_.Quad(&b.corners[k]);
    gl_.BindTexture(GL_TEXTURE_2D, b.texture);
    stats_->triangles += int(batch_.triangleCount());
    stats_->drawCalls += batch_.Flush();
  }
  lastBatchCount_ = batchCount_;
  batchCount_ = 0;
}

void UiPass::Quad(Rect r, Vec2 uv0, Vec2 uv1, const Color& c, GLuint texture, const Graphic& g) {
  if (r.width <= 0 || r.height <= 0 || c.a <= 0) return;
  Rect v = g.clipped ? r.Intersect(g.clipRect) : r;
  if (v.width <= 0 || v.height <= 0) return;
  // Texture coordinates follow the cut: the same fraction of the picture is kept.
  Vec2 t0 = (v.min() - r.min()) / r.size(), t1 = (v.max() - r.min()) / r.size();
  Vec2 a = Lerp(uv0, uv1, t0), b = Lerp(uv0, uv1, t1);
  ColorVertex q[4] = {MakeColorVertex({v.xMin(), v.yMin(), 0}, {a.x, a.y}, c),
                      MakeColorVertex({v.xMax(), v.yMin(), 0}, {b.x, a.y}, c),
                      MakeColorVertex({v.xMax(), v.yMax(), 0}, {b.x, b.y}, c),
                      MakeColorVertex({v.xMin(), v.yMax(), 0}, {a.x, b.y}, c)};
  Add(q, v, texture);
}

void UiPass::DrawImage(const Image& img) {
  std::shared_ptr<Texture> tex = img.sprite ? spriteTextures_.For(*img.sprite) : nullptr;
  GLuint id = cache_.TextureFor(tex.get());
  Rect r = img.drawRect;
  Vec2 uv0{0, 0}, uv1{1, 1};
  Vec4 borderUv{0, 0, 0, 0};
  if (tex && img.sprite && tex->width() > 0 && tex->height() > 0) {
    const Rect& s = img.sprite->rect;
    Vec2 ts(float(tex->width()), float(tex->height()));
    // Sprite rectangles count pixels from the picture's lower-left corner, as our rows do.
    uv0 = s.min() / ts;
    uv1 = s.max() / ts;
    borderUv = img.sprite->border / Vec4(ts, ts);
  }
  const Color& c = img.drawColor;
  if (img.type == Image::Type::Sliced && img.sprite && (img.sprite->border != Vec4(0))) {
    // Nine pieces: corners keep their size (in UI units), edges and centre stretch.
    float scale = img.pixelScale > 0 ? img.pixelScale : 1;
    Vec4 b = img.sprite->border * scale * (100.0f / std::max(1.0f, img.sprite->pixelsPerUnit));
    float xs[4] = {r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()};
    float us[4] = {uv0.x, uv0.x + borderUv.x, uv1.x - borderUv.z, uv1.x};
    float vs[4] = {uv0.y, uv0.y + borderUv.y, uv1.y - borderUv.w, uv1.y};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        if (i == 1 && j == 1 && !img.fillCenter) continue;
        Quad(Rect::MinMax(xs[i], ys[j], xs[i + 1], ys[j + 1]), {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, c, id, img);
      }
    return;
  }
  if (img.type == Image::Type::Filled &&
      (img.fillMethod == Image::FillMethod::Horizontal || img.fillMethod == Image::FillMethod::Vertical)) {
    float f = std::clamp(img.fillAmount, 0.0f, 1.0f);
    bool horizontal = img.fillMethod == Image::FillMethod::Horizontal;
    bool fromEnd = img.fillOrigin == 1;  // right or top
    Vec2 lo{0, 0}, hi{1, 1};
    if (horizontal) (fromEnd ? lo.x : hi.x) = fromEnd ? 1 - f : f;
    else (fromEnd ? lo.y : hi.y) = fromEnd ? 1 - f : f;
    Quad(Rect::MinMax(r.x + r.width * lo.x, r.y + r.height * lo.y, r.x + r.width * hi.x, r.y + r.height * hi.y),
         Lerp(uv0, uv1, lo), Lerp(uv0, uv1, hi), c, id, img);
    return;
  }
  Quad(r, uv0, uv1, c, id, img);
}

void UiPass::DrawText(const Text& text) {
  if (!fonts_) return;
  FontLibrary& fonts = *fonts_;
  glyphs_.clear();
  PaintText(fonts, text, glyphs_);
  const auto& pages = fonts.atlas().pages();
  for (const GlyphQuad& q : glyphs_) {
    if (q.page < 0 || q.page >= int(pages.size())) continue;
    const GlyphAtlas::Page& p = *pages[size_t(q.page)];
    GLuint id = cache_.CoverageTextureFor(&p, p.life, GlyphAtlas::kPageSize, p.coverage.data(), p.version);
    // The atlas rows run top-down, so the quad's lower edge takes the glyph's lower (larger) v.
    Quad(q.screen, {q.uvTop.x, q.uvBottom.y}, {q.uvBottom.x, q.uvTop.y}, q.color, id, text);
  }
}

void UiPass::DrawFocusFrame(Rect control, int width, int height) {
  const float scale = std::min(float(width) / 1920.0f, float(height) / 1080.0f);
  const float w = std::max(2.0f, std::round(kFocusFrameWidth * scale));
  const float m = std::max(2.0f, std::round(kFocusFrameMargin * scale));
  Rect outer = Rect::MinMax(std::round(control.xMin() - m - w), std::round(control.yMin() - m - w),
                            std::round(control.xMax() + m + w), std::round(control.yMax() + m + w));
  if (outer.width <= 2 * w || outer.height <= 2 * w) return;
  const GLuint white = cache_.TextureFor(nullptr);
  const Rect sides[4] = {Rect::MinMax(outer.xMin(), outer.yMin(), outer.xMax(), outer.yMin() + w),
                         Rect::MinMax(outer.xMin(), outer.yMax() - w, outer.xMax(), outer.yMax()),
                         Rect::MinMax(outer.xMin(), outer.yMin() + w, outer.xMin() + w, outer.yMax() - w),
                         Rect::MinMax(outer.xMax() - w, outer.yMin() + w, outer.xMax(), outer.yMax() - w)};
  for (const Rect& v : sides) {
    ColorVertex q[4] = {MakeColorVertex({v.xMin(), v.yMin(), 0}, {0, 0}, kFocusFrameColor),
                        MakeColorVertex({v.xMax(), v.yMin(), 0}, {1, 0}, kFocusFrameColor),
                        MakeColorVertex({v.xMax(), v.yMax(), 0}, {1, 1}, kFocusFrameColor),
                        MakeColorVertex({v.xMin(), v.yMax(), 0}, {0, 1}, kFocusFrameColor)};
    Add(q, v, white);
  }
}

void UiPass::Draw(const std::vector<Graphic*>& drawList, FontLibrary* fonts, int width, int height, FrameStats& stats) {
  lastBatchCount_ = 0;
  if (drawList.empty()) return;
  stats_ = &stats;
  fonts_ = fonts;
  batchCount_ = 0;
  gl_.Viewport(0, 0, width, height);
  gl_.Disable(GL_DEPTH_TEST);
  gl_.Disable(GL_CULL_FACE);
  gl_.Enable(GL_BLEND);
  gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  color_.program.Use();
  Mat4 proj = glm::ortho(0.0f, float(width), 0.0f, float(height), -1.0f, 1.0f);
  gl_.UniformMatrix4fv(color_.viewProj, 1, GL_FALSE, glm::value_ptr(proj));
  gl_.Uniform1i(color_.texture, 0);
  gl_.ActiveTexture(GL_TEXTURE0);
  for (Graphic* g : drawList) {
    if (!g || !g->isActiveAndEnabled()) continue;
    if (g->canvas && g->canvas->renderMode == RenderMode::WorldSpace) continue;
    auto painter = painters_.find(typeid(*g));
    if (painter != painters_.end()) painter->second(*this, *g);
  }
  if (auto focus = FocusNavigator::FocusRect()) DrawFocusFrame(*focus, width, height);
  DrawBatches();
  // Pages filled up this frame start afresh before the next one draws.
  if (fonts && fonts->atlas().full()) fonts->atlas().Clear();
  gl_.Disable(GL_BLEND);
}

}  // namespace engine
