#include "engine/render/glyph_atlas.h"

#include <cstring>

namespace engine {

namespace {

uint64_t KeyOf(int faceId, uint32_t glyph, int pixelSize, GlyphStyle style) {
  return (uint64_t(uint32_t(faceId) & 0xFF) << 56) | (uint64_t(style.bold) << 55) | (uint64_t(style.italic) << 54) |
         (uint64_t(uint32_t(pixelSize) & 0x3FFF) << 40) | uint64_t(glyph & 0xFFFFFFFFu);
}

constexpr int kPadding = 1;  // keeps neighbours out of filtered samples

}  // namespace

const AtlasGlyph& GlyphAtlas::Get(FontFace& face, int faceId, uint32_t glyph, int pixelSize, GlyphStyle style) {
  uint64_t key = KeyOf(faceId, glyph, pixelSize, style);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  AtlasGlyph g;
  GlyphBitmap bmp;
  if (face.Render(glyph, pixelSize, style, &bmp) && bmp.width > 0 && bmp.height > 0) {
    g.width = bmp.width;
    g.height = bmp.height;
    g.left = bmp.left;
    g.top = bmp.top;
    if (!Place(bmp, &g)) full_ = true;
  }
  return glyphs_.emplace(key, g).first->second;
}

bool GlyphAtlas::Place(const GlyphBitmap& bmp, AtlasGlyph* out) {
  int w = bmp.width + kPadding, h = bmp.height + kPadding;
  if (w > kPageSize || h > kPageSize) return false;
  if (pages_.empty()) pages_.push_back(std::make_unique<Page>());
  Page* p = pages_.back().get();
  if (p->cursorX + w > kPageSize) {  // next shelf
    p->shelfY += p->shelfHeight;
    p->shelfHeight = 0;
    p->cursorX = 0;
  }
  if (p->shelfY + h > kPageSize) {
    if (int(pages_.size()) == kMaxPages) return false;
    pages_.push_back(std::make_unique<Page>());
    p = pages_.back().get();
  }
  int x = p->cursorX, y = p->shelfY;
  for (int row = 0; row < bmp.height; ++row)
    std::memcpy(&p->coverage[size_t(y + row) * kPageSize + size_t(x)], &bmp.coverage[size_t(row) * size_t(bmp.width)],
                size_t(bmp.width));
  p->cursorX += w;
  if (h > p->shelfHeight) p->shelfHeight = h;
  ++p->version;
  out->page = int(pages_.size()) - 1;
  out->uv0 = {float(x) / kPageSize, float(y) / kPageSize};
  out->uv1 = {float(x + bmp.width) / kPageSize, float(y + bmp.height) / kPageSize};
  return true;
}

void GlyphAtlas::Clear() {
  glyphs_.clear();
  pages_.clear();
  full_ = false;
}

}  // namespace engine
