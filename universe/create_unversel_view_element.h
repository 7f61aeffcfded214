#pragma once
// The element view: the picture of the current object, made from its record's template under rootRect.
// One element at a time; a record without a template leaves the view empty and logs a warning once
// per object.
//
//   elementView->SetModel(ModelValue(container));   // replaces the previous element
#include <set>
#include <string>

#include "catalogue/universe_data_container.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "views/view.h"

class CreateUnverselViewElement : public View<UniverseDataContainer> {
 public:
  CreateUnverselViewElement() { wantsUpdate = false; }

  engine::Ref<engine::RectTransform> rootRect;
  engine::Ref<engine::GameObject> prevUniverseElement;

  using View::SetModel;
  void SetModel(const UniverseDataContainer& container) override;
  void Init();

 private:
  std::set<std::string> warned_;  // objects already reported without a template
};
