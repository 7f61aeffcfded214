#include "universe/play_mode_scene_button.h"

#include "engine/core/game_object.h"
#include "shell/custom_level_loader.h"

void PlayModeSceneButton::SetModel(const std::shared_ptr<AbstractSpaceObject>& object) {
  View::SetModel(object);
  // Runs after ButtonsView, so only a hiding decision is taken here.
  if (!Current()) gameObject()->SetActive(false);
}

void PlayModeSceneButton::Play() {
  if (const PlayableSystem* entry = Current()) CustomLevelLoader::LoadLevel(entry->sceneName);
}

const PlayableSystem* PlayModeSceneButton::Current() const {
  if (!model) return nullptr;
  for (const PlayableSystem& e : entries)
    if (e.system && e.system->GetId() == model->GetId() && !e.sceneName.empty()) return &e;
  return nullptr;
}
