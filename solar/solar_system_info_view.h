#pragma once
// Base of a tab of the information panel: a view over the current object's record that shows itself when
// the panel asks for its own tab type and hides itself otherwise.
//
//   class CutawayTab : public SolarSystemInfoView {
//     void ShowInfo() override; void HideInfo() override; void ResetInfoView() override;
//   };
//   tab->ShowInformation(textTabType);    // ShowInfo() when panelViewType has the same id, else HideInfo()
#include <memory>

#include "catalogue/solar_system_info_container.h"
#include "solar/view_type.h"
#include "views/view.h"

class SolarSystemInfoView : public View<SolarSystemInfoContainer> {
 public:
  SolarSystemInfoView() { wantsUpdate = false; }

  std::shared_ptr<ViewType> panelViewType;  // which tab this is

  // A missing type on either side matches nothing.
  virtual void ShowInformation(const std::shared_ptr<ViewType>& viewType);
  virtual void ShowInfo() = 0;
  virtual void HideInfo() = 0;
  virtual void ResetInfoView() = 0;
};
