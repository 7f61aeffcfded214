#pragma once
// The universe view's back button: up one level on the selection channel, or, on a top-level object,
// the scene's exit view. It never opens the constellation chooser.
//
//   backBtnView->BackBtn_Click();   // bound to the back button
#include <memory>

#include "catalogue/universe_data_container.h"
#include "engine/core/object.h"
#include "universe/universe_select_obj_event.h"
#include "views/view.h"

class BackBtnView : public View<UniverseDataContainer> {
 public:
  BackBtnView() { wantsUpdate = false; }

  std::shared_ptr<UniverseSelectObjEvent> objectEvent;
  engine::Ref<engine::GameObject> exitSceneView;

  void BackBtn_Click();
};
