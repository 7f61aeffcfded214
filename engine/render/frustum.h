#pragma once
// The six planes of a camera's view volume, for dropping what cannot be seen before it is drawn.
//
//   Frustum f = Frustum::FromViewProjection(camera.projectionMatrix() * camera.worldToCameraMatrix());
//   if (!f.Intersects(renderer->bounds())) ...   // wholly outside: skip it
#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace engine {

struct Frustum {
  // ax + by + cz + d >= 0 inside; left, right, bottom, top, near, far.
  Vec4 planes[6];

  // Planes of the clip volume of `viewProj` (OpenGL conventions), in world space.
  static Frustum FromViewProjection(const Mat4& viewProj);
  // False only when the box lies wholly outside one plane (a box near a corner may still pass).
  bool Intersects(const Bounds& box) const;
};

}  // namespace engine
