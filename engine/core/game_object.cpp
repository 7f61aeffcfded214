#include "engine/core/game_object.h"

#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {

GameObject* GameObject::Create(const std::string& name, Scene* scene) {
  Runtime& rt = Runtime::Current();
  return rt.world.CreateObject(name, scene ? scene : rt.scenes.activeScene());
}

GameObject* GameObject::CreateWithTransform(const std::string& name, Scene* scene, std::unique_ptr<Transform> t,
                                             const std::string& typeName) {
  Runtime& rt = Runtime::Current();
  return rt.world.CreateObject(name, scene ? scene : rt.scenes.activeScene(), std::move(t), typeName);
}

GameObject* GameObject::Find(const std::string& name) {
  for (auto& go : Runtime::Current().world.objects())
    if (go->activeInHierarchy() && !go->destroyPending() && go->name() == name) return go.get();
  return nullptr;
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  Runtime::Current().world.OnActivationChanged(this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, std::string typeName) {
  c->owner_ = this;
  c->transform_ = transform_;
  c->typeName_ = std::move(typeName);
  Component* raw = c.get();
  components_.push_back(std::move(c));
  Runtime::Current().world.OnComponentAdded(raw);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c, const std::string& typeName) {
  Component* raw = c.get();
  AttachComponent(std::move(c), typeName);
  return raw;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (GameObject* go : roots_)
    if (!go->destroyPending()) out.push_back(go);
  return out;
}

void Destroy(GameObject* go) {
  if (go) Runtime::Current().world.Destroy(go);
}
void Destroy(Component* c) {
  if (c) Runtime::Current().world.Destroy(c);
}

void DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  Runtime& rt = Runtime::Current();
  rt.world.MoveToScene(go->transform()->root()->gameObject(), rt.scenes.dontDestroyScene());
}

}  // namespace engine
