#pragma once
// The Solar System camera's two modes, chosen by the selected object. The star system gives the free
// overview: the camera stands at the remembered overview position looking at the centre, and drags and
// pinches turn and zoom it. Any other object gives the object view: the camera becomes a child of the
// object's body and CameraSmootFollow keeps it at the object's distance and height. The overview position
// is remembered when the overview is left, so going from one object to another and back to the system
// returns to where the overview was.
//
//   controller->SetModel(ModelValue(earth));    // object view of the Earth
//   controller->SetModel(ModelValue(system));   // back to the overview
#include <memory>
#include <vector>

#include "catalogue/abstract_space_object.h"
#include "catalogue/camera_follow_data_container.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "shell/change_value_events.h"
#include "solar/camera_smoot_follow.h"
#include "solar/rotation_controller.h"
#include "solar/zoom_controller.h"
#include "views/view.h"

class SolarSystemCameraController : public View<AbstractSpaceObject> {
 public:
  engine::Ref<engine::Transform> cameraTransform;
  engine::Ref<engine::Transform> centrOfSystem;
  engine::Ref<CameraSmootFollow> cameraSmootFollow;
  engine::Ref<engine::EventSystem> eventSys;  // none: the scene's current event system
  bool isMoved = false;                       // the overview gestures are active
  std::vector<CameraFollowDataContainer> allTargetObject;
  CameraFollowDataContainer targeObject;      // the target in use (set at run time)
  engine::Vec3 savePos{0, 0, 0};              // the remembered overview position
  bool isUseSave = true;                      // the next object view remembers the overview position first
  std::shared_ptr<ChangeBoolValueEvent> hideOrbitView;
  engine::Ref<ZoomController> zoomController;
  engine::Ref<RotationController> rotationController;
  engine::Vec3 standartRotationEuler{45, 0, 0};

  using View::SetModel;
  void SetModel(const std::shared_ptr<AbstractSpaceObject>& value) override;

  void Init();
  void ReturnToSystemOverview();
  void SpaceObjectOverview();

  void Update() override;

 private:
  void SendOrbitPermission(bool allowed);
  bool PointerOnInterface() const;
  void FollowTarget(const AbstractSpaceObject& object);
};
