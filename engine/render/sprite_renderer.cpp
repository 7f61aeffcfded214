#include "engine/render/sprite_renderer.h"

#include <utility>

#include "engine/core/transform.h"
#include "engine/render/sprite_textures.h"

namespace engine {

Vec2 SpriteRenderer::size() const {
  if (sprite && sprite->pixelsPerUnit > 0) return Vec2(sprite->width(), sprite->height()) / sprite->pixelsPerUnit;
  if (texture) return Vec2(float(texture->width()), float(texture->height())) / 100.0f;
  return Vec2(0);
}

Bounds SpriteRenderer::bounds() const {
  Vec2 s = size();
  Vec2 pivot = sprite ? sprite->pivot : Vec2(0.5f);
  Vec2 lo = -s * pivot;
  Bounds local{Vec3(lo + s * 0.5f, 0), Vec3(s * 0.5f, 0)};
  Mat4 model = transform()->localToWorldMatrix();
  if (!billboard) return local.Transformed(model);
  // Any turn towards a camera stays inside the sphere round the pivot through the farthest corner.
  Vec2 scale{glm::length(Vec3(model[0])), glm::length(Vec3(model[1]))};
  float reach = glm::length(glm::max(glm::abs(lo), glm::abs(lo + s)) * scale);
  return {Vec3(model[3]), Vec3(reach)};
}

void SpriteRenderer::Corners(Vec2 lo, Vec2 hi, const DrawContext& context, Vec3 out[4]) const {
  Mat4 model = transform()->localToWorldMatrix();
  const Vec2 corner[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
  if (!billboard) {
    for (int i = 0; i < 4; ++i) out[i] = Vec3(model * Vec4(corner[i], 0, 1));
    return;
  }
  Vec3 origin(model[3]), right = context.right * glm::length(Vec3(model[0])), up = context.up * glm::length(Vec3(model[1]));
  for (int i = 0; i < 4; ++i) out[i] = origin + right * corner[i].x + up * corner[i].y;
}

void SpriteRenderer::Submit(DrawList& list, const DrawContext& context) const {
  Vec2 s = size();
  if (s.x <= 0 || s.y <= 0) return;
  std::shared_ptr<Texture> tex = texture;
  if (!tex && sprite && context.spriteTextures) tex = context.spriteTextures->For(*sprite);
  Vec2 pivot = sprite ? sprite->pivot : Vec2(0.5f);
  Vec2 lo = -s * pivot, hi = lo + s;
  Vec2 uv0{0, 0}, uv1{1, 1};
  if (!texture && sprite && tex && tex->width() > 0 && tex->height() > 0) {
    const Rect& r = sprite->rect;
    uv0 = {r.x / float(tex->width()), r.y / float(tex->height())};
    uv1 = {r.xMax() / float(tex->width()), r.yMax() / float(tex->height())};
  }
  if (flipX) std::swap(uv0.x, uv1.x);
  if (flipY) std::swap(uv0.y, uv1.y);
  const Material* m = MaterialAt(0);
  Color tint = m ? m->color : Color::White();
  Color c{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
  Vec3 p[4];
  Corners(lo, hi, context, p);
  QuadDraw draw;
  draw.texture = std::move(tex);
  draw.blend = m && m->blend == MaterialBlend::Additive ? MaterialBlend::Additive : MaterialBlend::Transparent;
  draw.sortingOrder = sortingOrder;
  draw.renderQueue = m ? m->renderQueue : 0;
  draw.distance = context.DistanceTo(bounds().center);
  ColorVertex* v = list.AddQuads(draw, 1);
  v[0] = MakeColorVertex(p[0], {uv0.x, uv0.y}, c);
  v[1] = MakeColorVertex(p[1], {uv1.x, uv0.y}, c);
  v[2] = MakeColorVertex(p[2], {uv1.x, uv1.y}, c);
  v[3] = MakeColorVertex(p[3], {uv0.x, uv1.y}, c);
}

}  // namespace engine
