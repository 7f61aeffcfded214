#pragma once
// Copies of objects and templates. A copy is built through reflection: every registered component with its
// fields, the children, names (the root's gets "(Clone)"), tags, layers and active flags. References between
// objects of the copied subtree point into the copy; references outside it are kept. Awake and OnEnable of
// the copy run before Instantiate returns (after all its fields are set).
//
//   GameObject* row = Instantiate(rowTemplate, listContent);          // under a parent, local placement kept
//   auto* view = Instantiate(buttonView, panel);                      // copies the view's object, returns its copy
//   Instantiate(modelTemplate, Vec3{0, 1, 0}, QuatFromEuler({0, 90, 0}));   // at a world pose
#include <concepts>

#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {

// With a parent the copy keeps the original's local placement under it; without one it is a root of the
// active scene at the original's world placement. nullptr (with an error logged) when nothing can be copied.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(GameObject* original, const Vec3& position, const Quat& rotation, Transform* parent = nullptr);
GameObject* Instantiate(const TemplateRef& original, Transform* parent = nullptr);
GameObject* Instantiate(const TemplateRef& original, const Vec3& position, const Quat& rotation,
                        Transform* parent = nullptr);

// Copies the component's object and returns the copy's matching component.
template <class T>
  requires std::derived_from<T, Component>
T* Instantiate(T* original, Transform* parent = nullptr) {
  if (!original) return static_cast<T*>(nullptr);
  GameObject* go = original->gameObject();
  GameObject* copy = Instantiate(go, parent);
  if (!copy) return nullptr;
  // Same position among the object's components of that type.
  auto mine = go->GetComponents<T>();
  auto theirs = copy->GetComponents<T>();
  for (size_t i = 0; i < mine.size() && i < theirs.size(); ++i)
    if (mine[i] == original) return theirs[i];
  return copy->GetComponent<T>();
}

}  // namespace engine
