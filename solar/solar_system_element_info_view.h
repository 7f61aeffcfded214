#pragma once
// The text tab of the information panel: the object's name, and its parameter lines (with the longer
// description after them) or, for an object without parameters, its description and interesting facts.
// The tab's own button is disabled while the tab is shown.
//
//   tab->SetModel(ModelValue(earthRecord));   // fills the texts at once
//   tab->HideInfo();                          // another tab is shown: this tab's button works again
#include <memory>
#include <string>

#include "catalogue/abstract_space_object.h"
#include "catalogue/solar_system_info_container.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "solar/solar_system_info_view.h"

class SolarSystemElementInfoView : public SolarSystemInfoView {
 public:
  static inline const std::string INFORMATION_KEY = "Information";

  engine::Ref<engine::Button> targetBtn;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> infoText;
  engine::Ref<engine::Text> infoPanleTitle;
  std::string separatorInfo = "\n";
  std::shared_ptr<AbstractSpaceObject> spaceObject;

  using SolarSystemInfoView::SetModel;
  void SetModel(const SolarSystemInfoContainer& record) override;

  void ShowInfo() override;
  void HideInfo() override;
  void ResetInfoView() override;

 private:
  std::string ParametersText() const;
  std::string FactsText() const;
  void SetInfoText(const std::string& text);
};
