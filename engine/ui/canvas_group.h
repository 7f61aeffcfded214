#pragma once
// Group opacity: `alpha` multiplies the opacity of every graphic below the group's object; the group can
// let the pointer through (blocksRaycasts false) or disable its controls (interactable false).
//
//   auto* g = window->AddComponent<CanvasGroup>();
//   g->alpha = 0.5f;
//   g->blocksRaycasts = false;   // clicks reach what lies below the window
#include "engine/core/component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
 public:
  CanvasGroup() { wantsUpdate = false; }
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;  // groups above this one do not apply below it

  // Whether the groups above `go` (and on it) let its controls be used.
  static bool AllowsInteraction(const GameObject* go);
  // Whether the groups above `go` (and on it) let the pointer hit its graphics.
  static bool BlocksRaycastsAt(const GameObject* go);
  // Product of the group alphas above `go` (and on it).
  static float AlphaAt(const GameObject* go);
};

}  // namespace engine
