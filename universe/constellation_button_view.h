#pragma once
// One button of the constellation chooser: the constellation's figure on its background and its
// localized name. A click reports the choice and hands the constellation to OnSelectObject (the
// chooser listens there), not to the selection channel.
//
//   button->SetObjectData(data);
//   button->OnSelectObject.Add(this, &UniversalPanelView::SelecteSpaceObject);
#include <memory>

#include "catalogue/abstract_space_object.h"
#include "catalogue/constallation_button_data.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/abstract_button_view.h"

class ConstellationButtonView : public AbstractButtonView {
 public:
  using Handler = std::function<void(std::shared_ptr<AbstractSpaceObject>)>;

  // Starts with one handler that does nothing.
  engine::Event<std::shared_ptr<AbstractSpaceObject>> OnSelectObject = [] {
    engine::Event<std::shared_ptr<AbstractSpaceObject>> e;
    e.Add(Handler([](std::shared_ptr<AbstractSpaceObject>) {}));
    return e;
  }();
  engine::Ref<engine::Image> backGround;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> nameObject;
  std::shared_ptr<AbstractSpaceObject> spaceObject;

  void SetObjectData(const ConstallationButtonData& data);
  void OnButtonClicked() override;
};
