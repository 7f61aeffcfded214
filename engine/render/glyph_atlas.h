#pragma once
// Glyph pictures packed into square single-channel pages, rendered on first use and kept for the
// run. The renderer uploads a page again whenever its version changes.
//
//   const AtlasGlyph& g = atlas.Get(face, faceId, glyphIndex, 28, {});
//   if (!g.empty()) quad(g.page, g.uv0, g.uv1, ...);
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/font_face.h"

namespace engine {

struct AtlasGlyph {
  int page = -1;
  Vec2 uv0{0, 0}, uv1{0, 0};  // uv0: upper-left texel corner, uv1: lower-right (rows run top-down)
  int width = 0, height = 0;
  int left = 0, top = 0;      // as GlyphBitmap
  bool empty() const { return page < 0; }
};

class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;
  static constexpr int kMaxPages = 8;

  struct Page {
    std::vector<uint8_t> coverage = std::vector<uint8_t>(size_t(kPageSize) * kPageSize, 0);
    uint64_t version = 1;
    std::shared_ptr<bool> life = std::make_shared<bool>(true);
    int shelfY = 0, shelfHeight = 0, cursorX = 0;
    ~Page() { *life = false; }
  };

  // The glyph at `pixelSize` (an empty glyph for blanks such as spaces).
  const AtlasGlyph& Get(FontFace& face, int faceId, uint32_t glyph, int pixelSize, GlyphStyle style);
  const std::vector<std::unique_ptr<Page>>& pages() const { return pages_; }
  // Forgets every glyph (when the pages are full; done between frames).
  void Clear();
  bool full() const { return full_; }

 private:
  bool Place(const GlyphBitmap& bmp, AtlasGlyph* out);
  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
  std::vector<std::unique_ptr<Page>> pages_;
  bool full_ = false;
};

}  // namespace engine
