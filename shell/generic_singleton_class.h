#pragma once
// Base of a component that is made on first use: Instance() finds the active one in the open scenes or
// creates an object named after the type that carries it. The first instance survives scene changes;
// later ones remove their own object.
//
//   class Hud : public GenericSingletonClass<Hud> { ... };
//   Hud::Instance()->Show();          // never null
#include "engine/core/component.h"
#include "engine/core/first_instance.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/type_names.h"

template <class T>
class GenericSingletonClass : public engine::Component {
 public:
  static T* Instance() {
    if (!instance) instance = engine::FindObjectOfType<T>();
    if (!instance) {
      // The new component's Awake runs at once and claims `instance`.
      engine::GameObject* go = engine::GameObject::Create(engine::TypeNameOf<T>());
      T* created = go->AddComponent<T>();
      if (!instance) instance = created;
    }
    return instance.get();
  }

  void Awake() override { duplicate_ = !engine::ClaimFirstInstance(instance, static_cast<T*>(this)); }

 protected:
  inline static engine::Ref<T> instance;
  bool isDuplicate() const { return duplicate_; }

 private:
  bool duplicate_ = false;
};
