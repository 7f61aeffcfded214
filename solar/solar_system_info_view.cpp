#include "solar/solar_system_info_view.h"

void SolarSystemInfoView::ShowInformation(const std::shared_ptr<ViewType>& viewType) {
  if (panelViewType && viewType && panelViewType->Id() == viewType->Id())
    ShowInfo();
  else
    HideInfo();
}
