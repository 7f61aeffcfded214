#include "shell/load_scene_button.h"

#include "shell/custom_level_loader.h"

void LoadSceneButton::OnButtonClicked() { CustomLevelLoader::LoadLevel(sceneName); }
