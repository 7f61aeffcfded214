#include "engine/render/scene_pass.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/render_settings.h"

namespace engine {

SceneContents SceneContents::Gather(const World& world) {
  SceneContents s;
  for (Renderer* r : world.FindObjectsOfType<Renderer>()) {
    if (auto* m = dynamic_cast<MeshRenderer*>(r)) s.meshes.push_back(m);
    else if (auto* t = dynamic_cast<TrailRenderer*>(r)) s.trails.push_back(t);
    else if (auto* sp = dynamic_cast<SpriteRenderer*>(r)) s.sprites.push_back(sp);
  }
  s.lights = world.FindObjectsOfType<Light>();
  std::stable_partition(s.lights.begin(), s.lights.end(), [](Light* l) { return l->type == LightType::Directional; });
  return s;
}

void ScenePass::Clear(const Camera& camera) {
  Color c = camera.backgroundColor;
  switch (camera.clearFlags) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor:
      gl_.ClearColor(c.r, c.g, c.b, 1);
      gl_.DepthMask(GL_TRUE);
      gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Depth:
      gl_.DepthMask(GL_TRUE);
      gl_.Clear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing: break;
  }
}

void ScenePass::BeginLit(const Mat4& viewProj, const SceneContents& scene) {
  lit_.program.Use();
  gl_.UniformMatrix4fv(lit_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
  Color a = RenderSettings::Current().ambientLight;
  gl_.Uniform3f(lit_.ambient, a.r, a.g, a.b);
  gl_.Uniform1i(lit_.texture, 0);
  Vec4 pos[kMaxLights], col[kMaxLights];
  int n = 0;
  for (Light* l : scene.lights) {
    if (n == kMaxLights) break;
    const Transform* t = l->transform();
    // Directional lights store the direction towards the light: against the way they shine.
    pos[n] = l->type == LightType::Directional ? Vec4(-t->forward(), 0) : Vec4(t->position(), 1);
    col[n] = Vec4(l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity, l->range);
    ++n;
  }
  gl_.Uniform1i(lit_.lightCount, n);
  if (n) {
    gl_.Uniform4fv(lit_.lightPosition, n, glm::value_ptr(pos[0]));
    gl_.Uniform4fv(lit_.lightColor, n, glm::value_ptr(col[0]));
  }
}

const Material* ScenePass::MaterialFor(const Renderer& r, int subMesh) const {
  const auto& mats = r.sharedMaterials;
  if (subMesh < int(mats.size()) && mats[size_t(subMesh)]) return mats[size_t(subMesh)].get();
  return &fallback_;
}

void ScenePass::ApplyBlend(const Material* m) {
  if (m->blend == MaterialBlend::Additive) gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  else gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void ScenePass::DrawSubMesh(const MeshRenderer& r, const Mesh& mesh, int subMesh, const Material* m, FrameStats& stats) {
  SubMesh sm = mesh.GetSubMesh(subMesh);
  if (sm.indexCount == 0 || sm.indexStart + sm.indexCount > mesh.triangles.size()) return;
  const GpuMesh* g = cache_.MeshFor(mesh);
  Mat4 model = r.transform()->localToWorldMatrix();
  glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
  gl_.UniformMatrix4fv(lit_.model, 1, GL_FALSE, glm::value_ptr(model));
  gl_.UniformMatrix3fv(lit_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
  gl_.Uniform4f(lit_.texTransform, m->mainTextureScale.x, m->mainTextureScale.y, m->mainTextureOffset.x,
                m->mainTextureOffset.y);
  gl_.Uniform4f(lit_.color, m->color.r, m->color.g, m->color.b, m->color.a);
  gl_.Uniform3f(lit_.emission, m->emissionColor.r, m->emissionColor.g, m->emissionColor.b);
  gl_.Uniform1i(lit_.lit, m->lit ? 1 : 0);
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindTexture(GL_TEXTURE_2D, cache_.TextureFor(m->mainTexture.get()));
  if (m->doubleSided) gl_.Disable(GL_CULL_FACE);
  else gl_.Enable(GL_CULL_FACE);
  gl_.BindVertexArray(g->vao);
  gl_.DrawElements(GL_TRIANGLES, GLsizei(sm.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(uintptr_t(sm.indexStart) * sizeof(uint32_t)));
  gl_.BindVertexArray(0);
  ++stats.drawCalls;
  stats.triangles += int(sm.indexCount / 3);
}

void ScenePass::DrawTrail(const TrailRenderer& t, const Vec3& eye, FrameStats& stats) {
  const Material* m = MaterialFor(t, 0);
  Color tint = m->color;
  auto strip = t.BuildRibbon(Time::time(), eye, tint);
  if (strip.size() < 4) return;
  color_.program.Use();
  gl_.UniformMatrix4fv(color_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj_));
  gl_.Uniform1i(color_.texture, 0);
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindTexture(GL_TEXTURE_2D, cache_.TextureFor(m->mainTexture.get()));
  ApplyBlend(m);
  gl_.Disable(GL_CULL_FACE);
  batch_.Strip(strip);
  stats.triangles += int(batch_.triangleCount());
  stats.drawCalls += batch_.Flush();
}

void ScenePass::DrawSprite(const SpriteRenderer& s, FrameStats& stats) {
  std::shared_ptr<Texture> tex = s.texture ? s.texture : (s.sprite ? spriteTextures_.For(*s.sprite) : nullptr);
  Vec2 size = s.size();
  if (size.x <= 0 || size.y <= 0) return;
  Vec2 pivot = s.sprite ? s.sprite->pivot : Vec2(0.5f);
  Vec2 lo = -size * pivot, hi = lo + size;
  Vec2 uv0{0, 0}, uv1{1, 1};
  if (!s.texture && s.sprite && tex && tex->width() > 0 && tex->height() > 0) {
    const Rect& r = s.sprite->rect;
    uv0 = {r.x / float(tex->width()), r.y / float(tex->height())};
    uv1 = {r.xMax() / float(tex->width()), r.yMax() / float(tex->height())};
  }
  if (s.flipX) std::swap(uv0.x, uv1.x);
  if (s.flipY) std::swap(uv0.y, uv1.y);
  Mat4 m = s.transform()->localToWorldMatrix();
  Vec3 p[4] = {Vec3(m * Vec4(lo.x, lo.y, 0, 1)), Vec3(m * Vec4(hi.x, lo.y, 0, 1)), Vec3(m * Vec4(hi.x, hi.y, 0, 1)),
               Vec3(m * Vec4(lo.x, hi.y, 0, 1))};
  Vec2 uv[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
  const Material* mat = MaterialFor(s, 0);
  Color c{s.color.r * mat->color.r, s.color.g * mat->color.g, s.color.b * mat->color.b, s.color.a * mat->color.a};
  color_.program.Use();
  gl_.UniformMatrix4fv(color_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj_));
  gl_.Uniform1i(color_.texture, 0);
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindTexture(GL_TEXTURE_2D, cache_.TextureFor(tex.get()));
  ApplyBlend(mat);
  gl_.Disable(GL_CULL_FACE);
  batch_.Quad(p, uv, c);
  stats.triangles += 2;
  stats.drawCalls += batch_.Flush();
}

void ScenePass::Draw(const Camera& camera, const SceneContents& scene, int width, int height, FrameStats& stats) {
  int x = int(camera.rect.x * float(width)), y = int(camera.rect.y * float(height));
  int w = std::max(1, int(camera.rect.z * float(width))), h = std::max(1, int(camera.rect.w * float(height)));
  gl_.Viewport(x, y, w, h);
  gl_.Enable(GL_SCISSOR_TEST);
  gl_.Scissor(x, y, w, h);
  Clear(camera);

  viewProj_ = camera.projectionMatrix() * camera.worldToCameraMatrix();
  Vec3 eye = camera.transform()->position();
  Vec3 forward = camera.transform()->forward();
  gl_.Enable(GL_DEPTH_TEST);
  gl_.DepthFunc(GL_LEQUAL);
  gl_.FrontFace(GL_CW);
  gl_.CullFace(GL_BACK);

  // Opaque surfaces in any order, writing depth.
  std::vector<Transparent> later;
  gl_.Disable(GL_BLEND);
  gl_.DepthMask(GL_TRUE);
  BeginLit(viewProj_, scene);
  for (MeshRenderer* r : scene.meshes) {
    const Mesh* mesh = r->mesh();
    if (!mesh) continue;
    float dist = glm::dot(r->bounds().center - eye, forward);
    for (int i = 0; i < mesh->subMeshCount(); ++i) {
      const Material* m = MaterialFor(*r, i);
      if (m->transparent()) later.push_back({dist, r->sortingOrder, m->renderQueue, r, i});
      else DrawSubMesh(*r, *mesh, i, m, stats);
    }
  }
  for (TrailRenderer* t : scene.trails)
    later.push_back({glm::dot(t->bounds().center - eye, forward), t->sortingOrder, MaterialFor(*t, 0)->renderQueue, t, 0});
  for (SpriteRenderer* s : scene.sprites)
    later.push_back({glm::dot(s->bounds().center - eye, forward), s->sortingOrder, MaterialFor(*s, 0)->renderQueue, s, 0});

  // Blended surfaces from back to front, testing but not writing depth.
  std::stable_sort(later.begin(), later.end(), [](const Transparent& a, const Transparent& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.distance != b.distance) return a.distance > b.distance;
    return a.renderQueue < b.renderQueue;
  });
  gl_.Enable(GL_BLEND);
  gl_.DepthMask(GL_FALSE);
  bool litBound = false;
  for (const Transparent& item : later) {
    if (auto* mr = dynamic_cast<const MeshRenderer*>(item.renderer)) {
      if (!litBound) BeginLit(viewProj_, scene);
      litBound = true;
      const Material* m = MaterialFor(*mr, item.subMesh);
      ApplyBlend(m);
      DrawSubMesh(*mr, *mr->mesh(), item.subMesh, m, stats);
      continue;
    }
    litBound = false;
    if (auto* t = dynamic_cast<const TrailRenderer*>(item.renderer)) DrawTrail(*t, eye, stats);
    else if (auto* s = dynamic_cast<const SpriteRenderer*>(item.renderer)) DrawSprite(*s, stats);
  }
  gl_.DepthMask(GL_TRUE);
  gl_.Disable(GL_BLEND);
  gl_.Disable(GL_DEPTH_TEST);
  gl_.Disable(GL_CULL_FACE);
  gl_.Disable(GL_SCISSOR_TEST);
}

}  // namespace engine
