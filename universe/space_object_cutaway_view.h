#pragma once
// The cutaway tab of the information panel: for an object with a cut-open model it swaps the normal model
// for that one, turns it to face the camera, stops the game clock (time scale 0) and shows the localized
// title and the description of the layers; hiding or resetting the tab restores the model and the clock.
// A new object while a cutaway is shown closes that cutaway first, so no model stays swapped.
//
//   cutaway->SetModel(ModelValue(earthRecord));   // open and hide buttons show: Earth has a cutaway
//   cutaway->ShowInfo();                          // Earth cut open, time scale 0
//   cutaway->HideInfo();                          // Earth whole again, time scale 1
#include <optional>
#include <vector>

#include "catalogue/cutaway_data_container.h"
#include "catalogue/solar_system_info_container.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "solar/solar_system_info_view.h"

class SpaceObjectCutawayView : public SolarSystemInfoView {
 public:
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> desciptionText;
  engine::Ref<engine::GameObject> cutawayBtnOpen;
  engine::Ref<engine::GameObject> cutawayBtnHide;
  engine::Ref<engine::GameObject> cutawayPanel;  // the tab's own texts, shown while the cutaway is
  std::vector<CutawayDataContainer> cutawayDataContainers;
  std::optional<CutawayDataContainer> selectedContainer;

  using SolarSystemInfoView::SetModel;
  void SetModel(const SolarSystemInfoContainer& record) override;
  void UnsetModel(const SolarSystemInfoContainer& record) override;

  void ShowInfo() override;
  void HideInfo() override;
  void ResetInfoView() override;

  bool IsCutawayShown() const { return shown_; }

  void OnDestroy() override;

 private:
  void CloseShownCutaway();
  void ShowButtons(bool open, bool hide);
  void TurnToCamera(engine::GameObject* cutaway) const;
  void ShowTexts();

  bool shown_ = false;
};
