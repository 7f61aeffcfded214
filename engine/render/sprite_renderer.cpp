#include "engine/render/sprite_renderer.h"

#include "engine/core/transform.h"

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
  return local.Transformed(transform()->localToWorldMatrix());
}

}  // namespace engine
