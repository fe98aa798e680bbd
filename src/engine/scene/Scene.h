#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

class World;

/// A set of root objects that is loaded and unloaded together.
class Scene {
 public:
  Scene(World& world, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return _name; }
  World& world() const { return *_world; }

  /// Creates a root object. Inside a WakeBatch its components wake when the
  /// batch ends; otherwise each component wakes as it is added.
  GameObject& CreateObject(std::string name = "GameObject");
  /// Takes an object tree in as a root (used by loaders and copies).
  GameObject& Adopt(std::unique_ptr<GameObject> root);

  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }
  /// The first object with this name or path ("a/b"), depth first over the roots.
  GameObject* Find(const std::string& nameOrPath) const;

  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& root : _roots) {
      for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    }
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& root : _roots) {
      if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }

 private:
  friend class GameObject;
  friend class World;
  friend class Transform;

  std::unique_ptr<GameObject> DetachRoot(GameObject& root);
  void AttachRoot(std::unique_ptr<GameObject> root, std::size_t index);
  // Destroys every object now, running OnDisable and OnDestroy.
  void DestroyAll();

  World* _world;
  std::string _name;
  std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace engine
