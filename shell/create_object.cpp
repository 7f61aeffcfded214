/*
 * Copies the template from Awake behind a static flag, which an object without a template leaves
 * untouched.
 */
#include "shell/create_object.h"

#include "engine/content/instantiate.h"

void CreateObject::Awake() {
  if (!isFirstSceneOpening || !prefab) return;
  // Cleared before the copy is made, so a CreateObject inside the template makes no second one.
  isFirstSceneOpening = false;
  engine::Instantiate(prefab);
}
