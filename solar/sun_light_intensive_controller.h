#pragma once
// Sets the scene's sun light to the intensity listed for the selected object; an object without an entry
// leaves the light as it is.
//
//   lightView->allContainetrDatas = {{earth, 1.2f}, {pluto, 2.5f}};
//   lightView->SetModel(ModelValue(earth));
#include <memory>
#include <vector>

#include "catalogue/abstract_space_object.h"
#include "engine/core/object.h"
#include "engine/render/light.h"
#include "solar/sun_intensive_container.h"
#include "views/view.h"

class SunLightIntensiveController : public View<AbstractSpaceObject> {
 public:
  SunLightIntensiveController() { wantsUpdate = false; }

  engine::Ref<engine::Light> sun;
  std::vector<SunIntensiveContainer> allContainetrDatas;
  SunIntensiveContainer container;  // the entry in use; no object when there is none

  using View::SetModel;
  void SetModel(const std::shared_ptr<AbstractSpaceObject>& value) override;

  void UpdateLight();
};
