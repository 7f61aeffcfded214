/*
 * Turns each debug line into one quad facing the eye, its width scaled by the pixel size at either
 * end; with no line set, nothing is submitted.
 */
#include "engine/render/debug_line_source.h"

namespace engine {

void DebugLineSource::Submit(DrawList& list, const DrawContext& context) const {
  if (!lines) return;
  for (const DebugLines::Line& l : lines->lines()) {
    Vec3 mid = (l.start + l.end) * 0.5f;
    Vec3 side = glm::cross(l.end - l.start, context.eye - mid);
    float len = glm::length(side);
    if (!(len > 1e-9f)) continue;  // a point, or seen end-on: nothing to show
    side /= len;
    Vec3 a = side * (0.5f * kWidthPixels * context.PixelSizeAt(l.start));
    Vec3 b = side * (0.5f * kWidthPixels * context.PixelSizeAt(l.end));
    QuadDraw draw;
    draw.distance = context.DistanceTo(mid);
    ColorVertex* v = list.AddQuads(draw, 1);
    // Corners go around the outline, since swapping two neighbours would fold the quad; u runs
    // along the line and v across it.
    v[0] = MakeColorVertex(l.start - a, {0, 0}, l.color);
    v[1] = MakeColorVertex(l.start + a, {0, 1}, l.color);
    v[2] = MakeColorVertex(l.end + b, {1, 1}, l.color);
    v[3] = MakeColorVertex(l.end - b, {1, 0}, l.color);
  }
}

}  // namespace engine
