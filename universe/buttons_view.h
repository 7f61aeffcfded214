#pragma once
// The action buttons of the current object: a star system gets find, orbits and play; any other object
// gets gallery and information, and the children button when it has children. Missing buttons are skipped.
//
//   buttonsView->SetModel(ModelValue(system));   // from UniverseInfoView's spaceObjectView
#include <memory>

#include "catalogue/abstract_space_object.h"
#include "engine/core/object.h"
#include "views/view.h"

class ButtonsView : public View<AbstractSpaceObject> {
 public:
  ButtonsView() { wantsUpdate = false; }

  engine::Ref<engine::GameObject> findBtn;
  engine::Ref<engine::GameObject> galleryBtn;
  engine::Ref<engine::GameObject> infoBtn;
  engine::Ref<engine::GameObject> childrenBtn;
  engine::Ref<engine::GameObject> showOrbitBtn;
  engine::Ref<engine::GameObject> playModeBtn;

  using View::SetModel;
  void SetModel(const std::shared_ptr<AbstractSpaceObject>& object) override;
  void Init();
};
