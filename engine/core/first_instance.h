#pragma once
// The set-up of a component of which one instance lives for the whole run: the first one claims the
// slot and its object survives scene changes; a later one removes its own object.
//
//   void Player::Awake() {
//     if (!engine::ClaimFirstInstance(Instance, this)) return;   // a later copy, being removed
//     ...
//   }
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

// Detach: an object under another one first becomes a root of its own, so that its parent stays with
// the scene instead of surviving with it.
enum class InstanceRoot { AsIs, Detach };

// True when `self` holds `instance` (now or already); false, after destroying self's object, when
// another live instance does.
template <class T>
bool ClaimFirstInstance(Ref<T>& instance, T* self, InstanceRoot root = InstanceRoot::AsIs) {
  if (instance && instance.get() != self) {
    Destroy(self->gameObject());
    return false;
  }
  instance = self;
  if (root == InstanceRoot::Detach) self->transform()->SetParent(nullptr);
  DontDestroyOnLoad(self->gameObject());
  return true;
}

}  // namespace engine
