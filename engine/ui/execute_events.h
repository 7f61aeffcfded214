#pragma once
// Delivery of one event to the handlers of an object. Handlers are enabled components of an active object
// that implement the interface; a handler that throws is logged and the others still run.
//
//   ExecuteEvents::Execute<IPointerClickHandler>(go, [&](IPointerClickHandler* h) { h->OnPointerClick(e); });
//   GameObject* target = ExecuteEvents::GetEventHandler<IDragHandler>(hit);   // hit or a parent
#include <exception>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

struct ExecuteEvents {
  template <class H>
  static bool HasHandler(const GameObject* go) {
    if (!go || !go->activeInHierarchy() || go->destroyPending()) return false;
    for (H* h : go->GetComponents<H>()) {
      auto* c = dynamic_cast<Component*>(h);
      if (c && c->isActiveAndEnabled()) return true;
    }
    return false;
  }

  // Calls `call` on every handler of `go`; true when there was one.
  template <class H, class F>
  static bool Execute(GameObject* go, F&& call) {
    if (!HasHandler<H>(go)) return false;
    Ref<GameObject> alive = go;
    for (H* h : go->GetComponents<H>()) {
      auto* c = dynamic_cast<Component*>(h);
      if (!alive || !c || !c->isActiveAndEnabled()) continue;
      try {
        call(h);
      } catch (const std::exception& e) {
        Debug::LogException("UI event on '" + go->name() + "' (" + c->typeName() + ") failed: " + e.what());
      }
    }
    return true;
  }

  // The first object from `go` up through its parents that has a handler, or nullptr.
  template <class H>
  static GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
      if (HasHandler<H>(t->gameObject())) return t->gameObject();
    return nullptr;
  }

  // Executes on that first handler object; returns it, or nullptr when there is none.
  template <class H, class F>
  static GameObject* ExecuteHierarchy(GameObject* go, F&& call) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, call);
    return target;
  }
};

}  // namespace engine
