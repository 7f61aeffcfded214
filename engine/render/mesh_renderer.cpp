#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_filter.h"

namespace engine {

const Mesh* MeshRenderer::mesh() const {
  auto* f = GetComponent<MeshFilter>();
  return f ? f->mesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
  const Mesh* m = mesh();
  if (!m) return Renderer::bounds();
  return m->bounds().Transformed(transform()->localToWorldMatrix());
}

}  // namespace engine
