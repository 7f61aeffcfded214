#pragma once
// Owns every scene object of a runtime and drives the component lifecycle.
// Tree changes requested during a traversal are safe: destruction is deferred to the end of the
// frame, and components created during a pass join the next pass.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class Scene;

class World {
 public:
  ~World();
  // Frees every object without callbacks (runtime teardown).
  void Clear();

  GameObject* CreateObject(const std::string& name, Scene* scene);
  GameObject* CreateObject(const std::string& name, Scene* scene, std::unique_ptr<Transform> t,
                           const std::string& transformType);

  // While awake is deferred (content loading fills fields first), created objects wait for
  // ResumeAwake, which runs Awake/OnEnable on them in creation order.
  void DeferAwake() { ++deferDepth_; }
  void ResumeAwake();
  // How many ResumeAwake batches are running inside one another: an Awake that creates objects
  // wakes them in a nested batch. Instantiate uses it to stop objects that copy themselves on waking.
  int wakingDepth() const { return wakingDepth_; }

  void Destroy(GameObject* go);
  void Destroy(Component* c);
  // Applies the destructions requested so far: OnDisable, OnDestroy, then the memory is freed.
  void FlushDestroyed();
  // Destroys every object of `scene` at once (scene unload), then flushes.
  void DestroyScene(Scene* scene);
  // Moves a root object and its subtree into another scene.
  void MoveToScene(GameObject* root, Scene* scene);

  // Per-frame passes.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void RunGUI();
  // Called before each component's OnGUI, so the GUI can give every component a fresh GUI state.
  std::function<void(Component*)> beforeGUI;
  void BroadcastFocus(bool focused);
  void BroadcastPause(bool paused);
  void BroadcastQuit();

  // Lifecycle hooks of a single component (used by GameObject).
  void OnComponentAdded(Component* c);
  void OnActivationChanged(GameObject* go);
  void OnEnabledChanged(Component* c);

  // Active components of type T in the open scenes, in creation order.
  template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : components_) {
      if (c->destroyPending_) continue;
      if (!includeInactive && !c->isActiveAndEnabled()) continue;
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
  }
  // Calls f(Component*) for each active component of the open scenes, in creation order: one walk
  // where a caller wants several types.
  template <class F> void ForEachActiveComponent(F&& f) const {
    for (Component* c : components_)
      if (!c->destroyPending_ && c->isActiveAndEnabled()) f(c);
  }
  template <class T> T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : components_) {
      if (c->destroyPending_) continue;
      if (!includeInactive && !c->isActiveAndEnabled()) continue;
      if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  size_t objectCount() const { return objects_.size(); }

 private:
  void Awaken(GameObject* go);
  void Activate(GameObject* go, bool parentActive);
  void EnableComponent(Component* c);
  void DisableComponent(Component* c);
  void MarkDestroyed(GameObject* go);
  template <class F> void ForEachUpdating(const std::vector<Component*>& list, F&& f);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // every live component, in creation order
  // Subsets of components_ in the same order, so the per-frame passes skip what they would pass over:
  // (the pass lists hold components that wanted per-frame calls when added and override that callback)
  std::vector<Component*> unstarted_;  // not yet started
  std::vector<Component*> fixedUpdating_, updating_, lateUpdating_, guiDrawing_;
  std::vector<GameObject*> deferredAwake_;
  std::vector<GameObject*> pendingObjects_;
  std::vector<Component*> pendingComponents_;
  int deferDepth_ = 0;
  int wakingDepth_ = 0;
  bool flushing_ = false;
};

// Finds active components of a type in the open scenes of the current runtime.
template <class T> T* FindObjectOfType(bool includeInactive = false);
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false);

}  // namespace engine
