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

void MeshRenderer::Submit(DrawList& list, const DrawContext& context) const {
  const Mesh* m = mesh();
  if (!m) return;
  Mat4 model = transform()->localToWorldMatrix();
  Bounds world = m->bounds().Transformed(model);
  float distance = context.DistanceTo(world.center);
  for (int i = 0; i < m->subMeshCount(); ++i) list.AddMesh(*m, i, MaterialAt(i), model, world, sortingOrder, distance);
}

}  // namespace engine
