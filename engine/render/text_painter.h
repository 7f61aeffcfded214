#pragma once
// Places the glyphs of a laid-out UI caption (its broken lines, size and alignment) on the screen.
//
//   std::vector<GlyphQuad> quads;
//   PaintText(fonts, *text, quads);        // screen pixels, bottom-left origin
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace engine {

class FontLibrary;
class Text;

struct GlyphQuad {
  int page = 0;     // glyph atlas page
  Rect screen;      // pixels, bottom-left origin
  Vec2 uvTop{0, 0}, uvBottom{0, 0};  // atlas coordinates of the upper-left and lower-right corners
  Color color;
};

// Appends the glyph quads of `text` (its drawable state: lines, resolved size, rectangle, colour).
void PaintText(FontLibrary& fonts, const Text& text, std::vector<GlyphQuad>& out);

}  // namespace engine
