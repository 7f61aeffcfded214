#include "solar/spline_move.h"

#include "engine/content/instantiate.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace {
// Where markers wait while the preview is hidden: far outside anything the camera shows.
constexpr engine::Vec3 kParked{-10000, -10000, -10000};
// Scenes after this build index are the small preview scenes, which always show a long row of markers.
constexpr int kLastSceneWithOwnCount = 4;
constexpr int kPreviewSceneMarkers = 40;
}  // namespace

void SplineMove::Start() {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  if (scene && scene->buildIndex > kLastSceneWithOwnCount) SpheresCount = kPreviewSceneMarkers;
  if (start) startPos = start->position();
  else if (startPos == engine::Vec3(0, 0, 0)) startPos = transform()->position();
  if (target) targetPos = target->position();
  BuildCurve();
  if (displayPreview) CreateSpheres();
  else isPreviewEnabled = false;
  targetLastPosition = TargetNow();
}

void SplineMove::Update() {
  if (target) targetPos = target->position();
  if (start && start->position() != startPos) startPos = start->position();
  if (targetPos != targetLastPosition) BuildCurve();
  if (!isPreviewEnabled) return;
  if (targetPos != targetLastPosition) PlaceSpheres();
  targetLastPosition = TargetNow();
}

void SplineMove::ShowPreview() {
  if (spheres.empty()) CreateSpheres();
  isPreviewEnabled = true;
}

void SplineMove::HidePreview() {
  isPreviewEnabled = false;
  for (auto& s : spheres)
    if (s) s->transform()->set_position(kParked);
}

void SplineMove::BuildCurve() {
  engine::Vec3 own = transform()->position();
  float length = glm::length(targetPos - own);
  engine::Vec3 towardTarget = length > 0 ? own + (targetPos - own) * 0.5f : own;
  center = towardTarget + engine::Vec3(0, length / 2, 0);
  curve = Bezier3(startPos, center, targetPos);
}

void SplineMove::CreateSpheres() {
  for (std::int32_t i = 0; i < SpheresCount; ++i) {
    engine::GameObject* marker = engine::Instantiate(spherePrefab, kParked, engine::Quat(1, 0, 0, 0));
    if (!marker) return;  // Instantiate has logged what is missing
    spheres.emplace_back(marker);
  }
}

// Marker i sits at t = 0.1 i / q with q = markers / 10, so a multiple of ten markers runs evenly from 0
// to just short of 1. With fewer than ten q would be 0; they are spread evenly the same way instead.
void SplineMove::PlaceSpheres() {
  int count = int(spheres.size());
  int q = count / 10;
  for (int i = 0; i < count; ++i) {
    if (!spheres[size_t(i)]) continue;
    float t = q > 0 ? 0.1f * float(i) / float(q) : float(i) / float(count);
    spheres[size_t(i)]->transform()->set_position(curve.GetPoint(t));
  }
}
