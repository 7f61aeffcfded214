#pragma once
// Base of every scene component. Lifecycle, in the order the engine calls it:
//   Awake        once, when the object is first active in the hierarchy (fields are already set)
//   OnEnable     each time the component becomes enabled and its object active
//   Start        once, before the first Update of an enabled component
//   FixedUpdate  on each fixed step (zero or more times a frame, scaled time)
//   Update       each frame
//   (coroutines resume here)
//   LateUpdate   each frame, after every Update
//   OnGUI        the immediate-mode GUI pass
//   OnDisable    when disabled, deactivated or before destruction
//   OnDestroy    when the destruction takes effect at the end of the frame (only if Awake ran)
// Tree changes made from any callback (creating, destroying, reparenting, activating) are safe.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/object.h"

namespace engine {

class GameObject;
class Transform;
class World;

// Bits of Component::frameCallbacks_.
inline constexpr unsigned kFixedUpdateCallback = 1, kUpdateCallback = 2, kLateUpdateCallback = 4, kOnGUICallback = 8;
inline constexpr unsigned kAllFrameCallbacks = 15;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject* gameObject() const { return owner_; }
  Transform* transform() const { return transform_; }

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);  // OnEnable/OnDisable when the object is active
  bool isActiveAndEnabled() const;

  template <class T> T* GetComponent() const;

  // Runs `routine` on this component now, until its first wait; later steps resume each frame.
  // It stops when this component's object is deactivated or destroyed.
  CoroutineRef StartCoroutine(Coroutine routine);
  void StopCoroutine(const CoroutineRef& routine);
  void StopAllCoroutines();

  // Registered type name ("Transform", "CustomLevelLoader", ...); set by AddComponent.
  const std::string& typeName() const { return typeName_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The application window gained (true) or lost (false) focus.
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationQuit() {}

  // Set when this component should receive per-frame calls; components that only react to
  // events can clear it in their constructor to keep the frame loop lean. Read once, when the
  // component is added (clearing it later still stops the calls; setting it later does not start them).
  bool wantsUpdate = true;

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  Transform* transform_ = nullptr;  // the owner's, which never changes; kept here for the frame loop
  std::string typeName_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyPending_ = false;
  unsigned frameCallbacks_ = kAllFrameCallbacks;  // set from the static type by AddComponent<T>
};

// The per-frame callbacks a component type overrides; the frame loop visits a component only in those
// passes. A callback that cannot be inspected (private, overloaded) counts as overridden.
template <class T> concept InheritsFixedUpdate = std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
template <class T> concept InheritsUpdate = std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <class T> concept InheritsLateUpdate = std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
template <class T> concept InheritsOnGUI = std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>;

template <class T> constexpr unsigned FrameCallbacksOf() {
  return (InheritsFixedUpdate<T> ? 0u : kFixedUpdateCallback) | (InheritsUpdate<T> ? 0u : kUpdateCallback) |
         (InheritsLateUpdate<T> ? 0u : kLateUpdateCallback) | (InheritsOnGUI<T> ? 0u : kOnGUICallback);
}

}  // namespace engine
