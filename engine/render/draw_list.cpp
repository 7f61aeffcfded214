#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

DrawContext DrawContext::ForCamera(const Camera& camera, int viewportHeight) {
  DrawContext ctx;
  ctx.eye = camera.transform()->position();
  ctx.forward = camera.transform()->forward();
  ctx.right = camera.transform()->right();
  ctx.up = camera.transform()->up();
  ctx.time = double(Time::time());
  ctx.orthographic = camera.orthographic;
  float h = float(std::max(1, viewportHeight));
  ctx.pixelsAtUnitDistance = camera.orthographic ? 2 * camera.orthographicSize / h
                                                 : 2 * std::tan(glm::radians(camera.fieldOfView) * 0.5f) / h;
  return ctx;
}

bool DrawSortKey::operator<(const DrawSortKey& o) const {
  return std::tie(queue, sortingOrder, o.distance, renderQueue, program, texture, blend, material, mesh, subMesh) <
         std::tie(o.queue, o.sortingOrder, distance, o.renderQueue, o.program, o.texture, o.blend, o.material, o.mesh,
                  o.subMesh);
}

bool DrawItem::SharesDrawWith(const DrawItem& o) const {
  if (isMesh() != o.isMesh()) return false;
  // Opaque meshes share an instanced draw; blended ones keep their own back-to-front order.
  if (isMesh())
    return key.queue == DrawQueue::Opaque && o.key.queue == DrawQueue::Opaque && mesh == o.mesh &&
           subMesh == o.subMesh && material == o.material;
  return texture == o.texture && key.blend == o.key.blend;
}

void DrawList::Clear() {
  items_.clear();
  vertices_.clear();
  textures_.clear();
}

namespace {

// Columns at right angles and of one length: a turn (or mirror) times an even scale, which leaves
// normals at right angles to their surfaces.
bool IsSimilarity(const Mat4& m) {
  const Vec3 x(m[0]), y(m[1]), z(m[2]);
  const float xx = glm::dot(x, x), yy = glm::dot(y, y), zz = glm::dot(z, z);
  const float tolerance = 1e-4f * std::max({xx, yy, zz});
  return std::abs(xx - yy) <= tolerance && std::abs(xx - zz) <= tolerance && std::abs(glm::dot(x, y)) <= tolerance &&
         std::abs(glm::dot(y, z)) <= tolerance && std::abs(glm::dot(z, x)) <= tolerance;
}

}  // namespace

void DrawList::AddMesh(const Mesh& mesh, int subMesh, const Material* material, const Mat4& model,
                       const Bounds& worldBounds, int sortingOrder, float distance, Vec2 texelsShown) {
  SubMesh range = mesh.GetSubMesh(subMesh);
  if (range.indexCount == 0 || size_t(range.indexStart) + range.indexCount > mesh.triangles.size()) return;
  DrawItem item;
  bool blended = material && material->transparent();
  item.key.queue = blended ? DrawQueue::Transparent : DrawQueue::Opaque;
  if (blended) {
    item.key.sortingOrder = sortingOrder;
    item.key.distance = distance;
    item.key.renderQueue = material->renderQueue;
  }
  const bool twoSided = material && material->doubleSided;
  item.key.program = !mesh.tinted() && !twoSided && IsSimilarity(model) ? DrawProgram::LitPlain : DrawProgram::Lit;
  item.key.texture = material ? uintptr_t(material->mainTexture.get()) : 0;
  item.key.blend = material ? material->blend : MaterialBlend::Opaque;
  item.key.material = uintptr_t(material);
  item.key.mesh = uintptr_t(&mesh);
  item.key.subMesh = subMesh;
  item.bounds = worldBounds;
  item.mesh = &mesh;
  item.subMesh = subMesh;
  item.material = material;
  item.model = model;
  item.texelsShown = texelsShown;
  items_.push_back(item);
}

ColorVertex* DrawList::AddQuads(const QuadDraw& draw, size_t quadCount) {
  DrawItem item;
  item.key.queue = DrawQueue::Transparent;
  item.key.sortingOrder = draw.sortingOrder;
  item.key.distance = draw.distance;
  item.key.renderQueue = draw.renderQueue;
  item.key.program = DrawProgram::Color;
  item.key.texture = uintptr_t(draw.texture.get());
  item.key.blend = draw.blend;
  item.texture = draw.texture.get();
  item.firstVertex = uint32_t(vertices_.size());
  item.vertexCount = uint32_t(quadCount * 4);
  if (draw.texture) textures_.push_back(draw.texture);
  items_.push_back(item);
  vertices_.resize(vertices_.size() + quadCount * 4);
  return vertices_.data() + item.firstVertex;
}

Bounds DrawList::QuadBounds(const DrawItem& item) const {
  std::span<const ColorVertex> v = VerticesOf(item);
  if (v.empty()) return {};
  Vec3 lo{v[0].x, v[0].y, v[0].z}, hi = lo;
  for (const ColorVertex& c : v) {
    lo = glm::min(lo, Vec3(c.x, c.y, c.z));
    hi = glm::max(hi, Vec3(c.x, c.y, c.z));
  }
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

int DrawList::Cull(const Frustum& frustum, size_t first) {
  const size_t before = items_.size();
  if (first >= before) return 0;
  auto kept = std::remove_if(items_.begin() + std::ptrdiff_t(first), items_.end(), [&](DrawItem& item) {
    if (!item.isMesh()) item.bounds = QuadBounds(item);
    return !frustum.Intersects(item.bounds);
  });
  items_.erase(kept, items_.end());
  return int(before - items_.size());
}

void DrawList::Sort(size_t first) {
  if (first >= items_.size()) return;
  std::stable_sort(items_.begin() + std::ptrdiff_t(first), items_.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
}

}  // namespace engine
