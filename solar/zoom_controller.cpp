#include "solar/zoom_controller.h"

#include <cmath>

#include "engine/core/input.h"
#include "engine/core/time.h"

void ZoomController::UpdateZoom() {
  UpdatePinch();
  float wheel = engine::Input::GetAxis(MOUSE_SCROLL);
  if (wheel < 0) ZoomFrom();
  else if (wheel > 0) ZoomTo();
}

void ZoomController::UpdatePinch() {
  if (engine::Input::touchCount() != 2) return;
  engine::Touch t0 = engine::Input::GetTouch(0), t1 = engine::Input::GetTouch(1);
  float before = glm::length((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition));
  float now = glm::length(t0.position - t1.position);
  if (std::fabs(before - now) <= deltaTouchThreshold) return;
  if (before < now) ZoomTo();
  else ZoomFrom();
}

void ZoomController::ZoomTo() {
  Step(1, [](const ZoomController& z) { return z.dist > z.minZoomDistance; });
}

void ZoomController::ZoomFrom() {
  Step(-1, [](const ZoomController& z) { return z.dist < z.maxZoomDistance; });
}

void ZoomController::Step(float direction, bool (*allowed)(const ZoomController&)) {
  if (!cameraTransform || !centrOfSolar) return;
  float step = engine::Time::deltaTime() * speedZoom;
  // The prediction uses this component's own forward; the move is along the camera's. They are the
  // same when the component sits on the camera, as in the scene.
  engine::Vec3 ahead = cameraTransform->position() + transform()->forward() * (direction * step);
  dist = glm::length(ahead - centrOfSolar->position());
  if (allowed(*this)) cameraTransform->Translate(engine::kForward * (direction * step), engine::Space::Self);
}
