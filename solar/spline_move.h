#pragma once
// A preview of a curved path from a start point to a target: a quadratic curve that bulges upward by half
// the distance, shown as a row of marker objects. The curve follows the target as it moves; the markers
// are placed again whenever the target has moved while the preview is on, and parked far away when it
// is hidden. The scene binds ShowPreview and HidePreview to its controls.
//
//   path->target = planet->transform(); path->spherePrefab = "Solar/PathMarker"; path->SpheresCount = 20;
//   path->displayPreview = true;  path->ShowPreview();
#include <cstdint>
#include <vector>

#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "solar/bezier3.h"

class SplineMove : public engine::Component {
 public:
  engine::Ref<engine::Transform> start;  // optional
  engine::Vec3 startPos{0, 0, 0};
  engine::Ref<engine::Transform> target;  // optional
  engine::Vec3 targetPos{0, 0, 0};
  std::int32_t SpheresCount = 0;
  engine::Vec3 targetLastPosition{0, 0, 0};
  engine::Vec3 center{0, 0, 0};  // the middle control point
  Bezier3 curve;
  bool isPreviewEnabled = false;
  engine::TemplateRef spherePrefab;
  bool displayPreview = false;
  std::vector<engine::Ref<engine::GameObject>> spheres;

  void ShowPreview();
  void HidePreview();

  void Start() override;
  void Update() override;

 private:
  void BuildCurve();
  void CreateSpheres();
  void PlaceSpheres();
  engine::Vec3 TargetNow() const { return target ? target->position() : targetPos; }
};
