#pragma once
// The info panel of the universe view: the current object's description and, on a new line, its longer
// description. A new object refreshes the text only while the panel is open.
//
//   infoView->ShowInfoPanel();   // bound to infoBtn
#include <memory>

#include "catalogue/universe_data_container.h"
#include "engine/core/object.h"
#include "engine/ui/bound_event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "views/view.h"

class UniverseElementInfoView : public View<UniverseDataContainer> {
 public:
  UniverseElementInfoView() { wantsUpdate = false; }

  engine::BoundEvent<> OnOpenPanel;
  engine::BoundEvent<> OnClosePanel;
  engine::Ref<engine::Text> infoText;
  engine::Ref<engine::GameObject> infoBtn;
  engine::Ref<engine::GameObject> view;
  engine::Ref<engine::RectTransform> rootRect;  // a layout parent for content; the code does not use it
  std::shared_ptr<AbstractSpaceObject> spaceObject;

  using View::SetModel;
  void SetModel(const UniverseDataContainer& container) override;

  void Init();
  void UpdateInfo();
  void ShowInfoPanel();
  void HideInfoPanel();
  void EnableTargetBtn(bool status);
};
