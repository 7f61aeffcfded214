#pragma once
// The constellation chooser: one button per entry of allButtonData, created once on the first enable,
// in a horizontal scroll view that starts at its beginning. A picked constellation goes to every view of
// selectedElement, and the chooser hides.
//
//   chooser->gameObject()->SetActive(true);   // first time: the buttons are made
#include <memory>
#include <vector>

#include "catalogue/constallation_button_data.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "universe/constellation_button_view.h"
#include "views/abstract_view.h"

class UniversalPanelView : public engine::Component {
 public:
  UniversalPanelView() { wantsUpdate = false; }

  std::vector<ConstallationButtonData> allButtonData;
  engine::Ref<engine::GameObject> view;
  engine::Ref<engine::RectTransform> rootPanel;
  engine::Ref<engine::ScrollRect> scrollRect;
  bool isInit = false;
  std::vector<engine::Ref<engine::GameObject>> constellationButtons;
  std::vector<engine::Ref<AbstractView>> selectedElement;

  void OnEnable() override;
  void OnDestroy() override;

  void CreateConstellationButton();
  void SelecteSpaceObject(std::shared_ptr<AbstractSpaceObject> object);
};
