#pragma once
// A scene object: a name, an active flag, a transform and components.
//
//   GameObject* go = GameObject::Create("Planet");      // in the active scene
//   auto* body = go->AddComponent<SphereCollider>();
//   go->SetActive(false);                                // OnDisable down the hierarchy
//   Destroy(go);                                         // takes effect at the end of the frame
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/core/type_names.h"

namespace engine {

class Scene;

// Layers are 0..31; a mask has bit n set for layer n (cameras' culling masks, ray casts).
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr bool InLayerMask(int layer, uint32_t mask) { return layer >= 0 && layer < 32 && (mask >> layer) & 1u; }

class GameObject : public Object {
 public:
  // Creates an active object at the root of the active scene (or of `scene`).
  static GameObject* Create(const std::string& name = "GameObject", Scene* scene = nullptr);
  // The same with a transform of a derived kind (a UI object gets a rectangle transform).
  template <class TransformT>
  static GameObject* CreateWith(const std::string& name, Scene* scene = nullptr) {
    return CreateWithTransform(name, scene, std::make_unique<TransformT>(), TypeNameOf<TransformT>());
  }
  static GameObject* CreateWithTransform(const std::string& name, Scene* scene, std::unique_ptr<Transform> t,
                                         const std::string& typeName);
  // First active object with this name in the open scenes, or nullptr.
  static GameObject* Find(const std::string& name);

  std::string tag = "Untagged";
  int layer = 0;  // 0..31, matched against camera culling masks and ray-cast masks

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);

  // Adds a component; Awake and OnEnable run at once when the object is active.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    static_cast<Component*>(raw)->frameCallbacks_ = FrameCallbacksOf<T>();
    AttachComponent(std::move(c), TypeNameOf<T>());
    return raw;
  }
  Component* AddComponent(std::unique_ptr<Component> c, const std::string& typeName);

  template <class T> T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyPending_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyPending_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth-first over this object and its descendants; inactive ones only when asked.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy_)
      if (auto* t = GetComponent<T>()) return t;
    for (Transform* ch : transform_->children())
      if (auto* t = ch->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T> T* GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
      if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool destroyPending() const { return destroyPending_; }

 private:
  friend class World;
  friend class Transform;
  friend struct SceneManager;
  GameObject() = default;
  void AttachComponent(std::unique_ptr<Component> c, std::string typeName);
  template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (includeInactive || activeInHierarchy_)
      for (auto* t : GetComponents<T>()) out.push_back(t);
    for (Transform* ch : transform_->children()) ch->gameObject()->CollectInChildren<T>(out, includeInactive);
  }

  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyPending_ = false;
  bool awakeDeferred_ = false;
};

template <class T> T* Component::GetComponent() const { return owner_ ? owner_->GetComponent<T>() : nullptr; }

// Destroys an object (with its children) or a component at the end of the frame.
void Destroy(GameObject* go);
void Destroy(Component* c);
// Marks a root object (or the root of the given object) to survive scene changes.
void DontDestroyOnLoad(GameObject* go);

}  // namespace engine
