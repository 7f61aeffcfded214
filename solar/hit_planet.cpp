#include "solar/hit_planet.h"

#include "catalogue/space_object_levels.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"

using engine::Input;
using engine::TouchPhase;
using engine::Vec2;

void HitPlanet::Start() {
  colliderObj = GetComponent<engine::Collider>();
  if (!colliderObj) engine::Debug::LogError("HitPlanet on '" + gameObject()->name() + "': no hit shape on its object.");
  if (selectObjEvent) selectObjEvent->Add(this, &HitPlanet::OnCheckSelect);
}

void HitPlanet::OnDestroy() {
  if (selectObjEvent) selectObjEvent->Remove(this, &HitPlanet::OnCheckSelect);
}

void HitPlanet::OnCheckSelect(std::shared_ptr<AbstractSpaceObject> object) {
  if (colliderObj) colliderObj->set_enabled(std::dynamic_pointer_cast<StarsSystemSpaceObject>(object) != nullptr);
}

void HitPlanet::Update() {
  // Touches drive the pointer when there are any, the mouse otherwise (as the interface reads them).
  if (Input::touchCount() > 0) {
    for (int i = 0; i < Input::touchCount(); ++i) {
      engine::Touch t = Input::GetTouch(i);
      bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
      if (t.phase == TouchPhase::Began && !pressed_) {
        OnPress(t.position);
        if (pressed_) fingerId_ = t.fingerId;
      } else if (ended && pressed_ && t.fingerId == fingerId_) {
        OnRelease(t.position, true);
      }
    }
    return;
  }
  if (Input::GetMouseButtonDown(0)) {
    OnPress(Input::mousePosition());
    fingerId_ = -1;
  }
  if (Input::GetMouseButtonUp(0) && pressed_ && fingerId_ == -1) OnRelease(Input::mousePosition(), false);
}

void HitPlanet::OnPress(Vec2 position) {
  // The press belongs to this body only when its shape is the nearest one under the pointer.
  pressed_ = colliderObj && CastFromMainCamera(position) && hit.collider == colliderObj.get();
}

void HitPlanet::OnRelease(Vec2 position, bool touch) {
  pressed_ = false;
  if (IsOverInterface(position, touch)) return;
  if (!CastFromMainCamera(position)) return;
  if (!selectObjEvent) {
    engine::Debug::LogError("HitPlanet on '" + gameObject()->name() + "': no selection channel to send on.");
    return;
  }
  selectObjEvent->SendEvent(data);
  selectObjEvent->LogEvent(data, placeKey);
}

bool HitPlanet::IsOverInterface(Vec2 position, bool touch) const {
  engine::EventSystem* events = eventSys ? eventSys.get() : engine::EventSystem::current();
  if (!events) return false;
  // A lifted touch is no longer tracked by the event system: ask for the control under its last point.
  if (touch) return engine::EventSystem::RaycastTop(position) != nullptr;
  return events->IsPointerOverGameObject();
}

bool HitPlanet::CastFromMainCamera(Vec2 position) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    engine::Debug::LogError("HitPlanet on '" + gameObject()->name() + "': no main camera to cast the tap from.");
    return false;
  }
  ray = camera->ScreenPointToRay(position);
  hit = engine::RaycastHit{};
  return engine::Physics::Raycast(ray, &hit);
}
