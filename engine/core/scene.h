#pragma once
// An open scene: a name, its index in the build list and its root objects.
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  std::string name;
  int buildIndex = -1;  // -1 for scenes outside the build list (the survivors' scene)
  int handle = 0;
  bool isLoaded = false;

  // Root objects in sibling order, skipping those already marked for destruction.
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class World;
  friend class Transform;
  friend class GameObject;
  friend struct SceneManager;
  std::vector<GameObject*> roots_;
};

}  // namespace engine
