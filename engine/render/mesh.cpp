#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_shapes.h"

namespace engine {

void Bounds::Encapsulate(const Vec3& p) {
  Vec3 lo = glm::min(min(), p), hi = glm::max(max(), p);
  center = (lo + hi) * 0.5f;
  extents = (hi - lo) * 0.5f;
}

Bounds Bounds::Transformed(const Mat4& m) const {
  // The extents of a rotated box are the absolute matrix applied to the extents.
  Vec3 c = Vec3(m * Vec4(center, 1));
  Vec3 e{0, 0, 0};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) e[row] += std::abs(m[col][row]) * extents[col];
  return {c, e};
}

void Mesh::OnLoaded() {
  if (shape != MeshShape::None) Rebuild();
  else MarkChanged();
}

std::shared_ptr<Mesh> Mesh::FromShape(MeshShape s) {
  auto m = std::make_shared<Mesh>();
  m->shape = s;
  m->Rebuild();
  return m;
}

void Mesh::Rebuild() {
  switch (shape) {
    case MeshShape::None: break;
    case MeshShape::Sphere: BuildSphere(*this, radius, segments, rings); break;
    case MeshShape::Ring: BuildRing(*this, innerRadius, radius, segments); break;
    case MeshShape::Quad: BuildQuad(*this, 2 * radius, 2 * radius); break;
    case MeshShape::CutawaySphere: BuildCutawaySphere(*this, radius, segments, rings, cutDegrees, shells); break;
  }
}

SubMesh Mesh::GetSubMesh(int i) const {
  if (subMeshes.empty()) return {0, uint32_t(triangles.size())};
  return subMeshes[size_t(std::clamp(i, 0, int(subMeshes.size()) - 1))];
}

void Mesh::MarkChanged() {
  ++version_;
  if (vertices.empty()) {
    bounds_ = {};
    return;
  }
  Vec3 lo = vertices[0], hi = vertices[0];
  for (const Vec3& v : vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  bounds_ = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

}  // namespace engine
