#pragma once
// Moves the overview camera toward or away from the system's centre by a pinch or the mouse wheel,
// at a fixed speed, between a near and a far limit. The limits are tested one step ahead, so the camera
// stops short of them. It has no frame step of its own: SolarSystemCameraController calls UpdateZoom
// while the overview is active.
//
//   zoom->UpdateZoom();
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

class ZoomController : public engine::Component {
 public:
  static constexpr const char* MOUSE_SCROLL = "Mouse ScrollWheel";

  ZoomController() { wantsUpdate = false; }

  engine::Ref<engine::Transform> cameraTransform;
  engine::Ref<engine::Transform> centrOfSolar;
  float dist = 0;  // the last predicted distance, for inspection
  float speedZoom = 90;
  float minZoomDistance = 10;
  float maxZoomDistance = 140;
  float deltaTouchThreshold = 3;  // pixels of change in finger distance a frame that count as a pinch

  void UpdateZoom();
  void ZoomTo();
  void ZoomFrom();

 private:
  void UpdatePinch();
  // One step along `direction` (+1 toward the own forward, −1 back), when `allowed` says the predicted
  // distance permits it.
  void Step(float direction, bool (*allowed)(const ZoomController&));
};
