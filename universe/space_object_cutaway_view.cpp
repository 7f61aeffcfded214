#include "universe/space_object_cutaway_view.h"

#include "catalogue/blank_text.h"
#include "catalogue/record_lookup.h"
#include "engine/core/camera.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "localization/localizator.h"
#include "services/c_debug.h"

namespace {

void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

void SpaceObjectCutawayView::SetModel(const SolarSystemInfoContainer& record) {
  CloseShownCutaway();
  selectedContainer.reset();
  SolarSystemInfoView::SetModel(record);
  const std::shared_ptr<AbstractSpaceObject>& object = record.GetSpaceObject();
  if (const CutawayDataContainer* found = FindRecord(cutawayDataContainers, object.get()))
    selectedContainer = *found;
  ShowButtons(selectedContainer.has_value(), selectedContainer.has_value());
}

void SpaceObjectCutawayView::UnsetModel(const SolarSystemInfoContainer& record) {
  CloseShownCutaway();
  SolarSystemInfoView::UnsetModel(record);
}

void SpaceObjectCutawayView::ShowInfo() {
  if (cutawayBtnOpen) cutawayBtnOpen->SetActive(false);
  if (!selectedContainer) {
    if (cutawayBtnHide) cutawayBtnHide->SetActive(false);
    return;
  }
  if (cutawayBtnHide) cutawayBtnHide->SetActive(true);
  SetActive(selectedContainer->GetDefaultModel(), false);
  engine::Time::set_timeScale(0);
  if (engine::GameObject* cutaway = selectedContainer->GetCutawayModel()) {
    cutaway->SetActive(true);
    TurnToCamera(cutaway);
  }
  SetActive(selectedContainer->GetLayerLabels(), true);
  SetActive(cutawayPanel.get(), true);
  ShowTexts();
  shown_ = true;
  CDebug::Log("SpaceObjectCutawayView: " + selectedContainer->Id() + " cut open, time scale 0", this);
}

void SpaceObjectCutawayView::HideInfo() {
  if (!selectedContainer) {
    ShowButtons(false, false);
    return;
  }
  ShowButtons(true, false);
  ResetInfoView();
}

void SpaceObjectCutawayView::ResetInfoView() {
  if (!selectedContainer) return;
  engine::Time::set_timeScale(1);
  SetActive(selectedContainer->GetDefaultModel(), true);
  SetActive(selectedContainer->GetCutawayModel(), false);
  SetActive(selectedContainer->GetLayerLabels(), false);
  SetActive(cutawayPanel.get(), false);
  if (shown_) CDebug::Log("SpaceObjectCutawayView: " + selectedContainer->Id() + " whole again, time scale 1", this);
  shown_ = false;
}

void SpaceObjectCutawayView::OnDestroy() {
  // Leaving the scene with a cutaway shown must not leave the next scene's clock stopped.
  if (shown_) engine::Time::set_timeScale(1);
  shown_ = false;
}

// The open cutaway belongs to the object being replaced: its models and the clock go back first.
void SpaceObjectCutawayView::CloseShownCutaway() {
  if (!shown_ || !selectedContainer) return;
  ResetInfoView();
  ShowButtons(true, false);
}

void SpaceObjectCutawayView::ShowButtons(bool open, bool hide) {
  if (cutawayBtnOpen) cutawayBtnOpen->SetActive(open);
  if (cutawayBtnHide) cutawayBtnHide->SetActive(hide);
}

void SpaceObjectCutawayView::TurnToCamera(engine::GameObject* cutaway) const {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    CDebug::LogWarning("SpaceObjectCutawayView: no main camera to turn the cutaway of " + selectedContainer->Id() +
                           " towards",
                       this);
    return;
  }
  engine::Vec3 target = camera->transform()->position() + selectedContainer->GetOffsetRotation();
  cutaway->transform()->LookAt(target);
}

void SpaceObjectCutawayView::ShowTexts() {
  auto text = [](const std::string& key) { return IsBlankText(key) ? std::string() : Localizator::GetString(key); };
  if (titleText) titleText->text = text(selectedContainer->GetTitleKey());
  if (desciptionText) desciptionText->text = text(selectedContainer->GetDescriptionKey());
}
