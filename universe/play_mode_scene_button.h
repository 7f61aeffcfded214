#pragma once
// The play button of the universe view: it stays only on the star systems that have a scene of their own
// (ButtonsView shows it on every star system) and opens that scene.
//
//   entries: [{"system": "catalogue/objects/solar_system", "sceneName": "solar_system"}]
#include <memory>
#include <string>
#include <vector>

#include "catalogue/abstract_space_object.h"
#include "views/view.h"

struct PlayableSystem {
  std::shared_ptr<AbstractSpaceObject> system;
  std::string sceneName;
};

class PlayModeSceneButton : public View<AbstractSpaceObject> {
 public:
  PlayModeSceneButton() { wantsUpdate = false; }

  std::vector<PlayableSystem> entries;

  using View::SetModel;
  void SetModel(const std::shared_ptr<AbstractSpaceObject>& object) override;
  // Bound to the button's click.
  void Play();

 private:
  const PlayableSystem* Current() const;
};
