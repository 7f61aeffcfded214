#include "shell/open_menu.h"

#include "engine/core/scene_manager.h"
#include "shell/custom_level_loader.h"

void OpenMenu::LoadMenuScene() { engine::SceneManager::LoadScene(CustomLevelLoader::LOADING_SCENE); }
