#include "solar/solar_system_camera_controller.h"

#include <string>

#include "catalogue/record_lookup.h"
#include "catalogue/space_object_levels.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "services/c_debug.h"

void SolarSystemCameraController::SetModel(const std::shared_ptr<AbstractSpaceObject>& value) {
  View::SetModel(value);
  Init();
}

void SolarSystemCameraController::Init() {
  if (!model) return;
  if (std::dynamic_pointer_cast<StarsSystemSpaceObject>(model)) {
    SendOrbitPermission(true);
    ReturnToSystemOverview();
    return;
  }
  SendOrbitPermission(false);
  if (isUseSave) SpaceObjectOverview();
  if (cameraTransform) cameraTransform->set_eulerAngles(standartRotationEuler);
  FollowTarget(*model);
}

// Looks up the object's camera target and attaches the camera to it; without one the camera stays as
// it is now.
void SolarSystemCameraController::FollowTarget(const AbstractSpaceObject& object) {
  const std::string id = object.GetId();
  const CameraFollowDataContainer* entry = FindRecordById(allTargetObject, id);
  engine::Transform* body = entry ? entry->GetTransform() : nullptr;
  if (!body) {
    CDebug::LogError("Follow target " + id + " not found", this);
    return;
  }
  targeObject = *entry;
  if (cameraTransform) cameraTransform->SetParent(body, true);
  if (!cameraSmootFollow) return;
  cameraSmootFollow->Target = body;
  cameraSmootFollow->Distance = entry->GetDistance();
  cameraSmootFollow->Height = entry->GetHeight();
}

void SolarSystemCameraController::SpaceObjectOverview() {
  if (cameraTransform) savePos = cameraTransform->position();
  isMoved = false;
  if (cameraSmootFollow) cameraSmootFollow->set_enabled(true);
  isUseSave = false;
}

void SolarSystemCameraController::ReturnToSystemOverview() {
  if (cameraSmootFollow) cameraSmootFollow->set_enabled(false);
  if (cameraTransform) {
    cameraTransform->SetParent(nullptr, true);
    cameraTransform->set_position(savePos);
    if (centrOfSystem) cameraTransform->LookAt(centrOfSystem->position());
  }
  isMoved = true;
  isUseSave = true;
}

void SolarSystemCameraController::Update() {
  if (!isMoved || PointerOnInterface()) return;
  if (zoomController) zoomController->UpdateZoom();
  if (rotationController) rotationController->UpdateRotation();
}

bool SolarSystemCameraController::PointerOnInterface() const {
  engine::EventSystem* es = eventSys ? eventSys.get() : engine::EventSystem::current();
  return es && (es->IsPointerOverGameObject() || es->currentSelectedGameObject());
}

void SolarSystemCameraController::SendOrbitPermission(bool allowed) {
  if (hideOrbitView) hideOrbitView->SendEvent(allowed);
}
