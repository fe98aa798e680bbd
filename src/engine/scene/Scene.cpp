/*
 * Keeps a scene's root objects in an ordered, owning list and moves whole trees in and out of it.
 * Attaching sets parent, scene and transform state; Adopt refreshes activity as a separate step
 * once the tree is in the list. Destruction goes through the world.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/World.h"

namespace engine {

Scene::Scene(World& world, std::string name) : _world(&world), _name(std::move(name)) {}

Scene::~Scene() { assert(_roots.empty() && "scenes are emptied by their world"); }

GameObject& Scene::CreateObject(std::string name) {
  return Adopt(std::make_unique<GameObject>(std::move(name)));
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> root) {
  GameObject& ref = *root;
  AttachRoot(std::move(root), _roots.size());
  ref.RefreshActivity();
  return ref;
}

GameObject* Scene::Find(const std::string& nameOrPath) const {
  auto slash = nameOrPath.find('/');
  std::string first = nameOrPath.substr(0, slash);
  for (auto& root : _roots) {
    if (slash != std::string::npos) {
      if (root->Name() == first) {
        // For "a/b", a root "a" without a child "b" does not end the search; a later root "a" may
        // have one.
        if (GameObject* found = root->FindChildPath(nameOrPath.substr(slash + 1))) return found;
      }
      continue;
    }
    if (root->Name() == nameOrPath) return root.get();
    if (GameObject* found = root->Find(nameOrPath)) return found;
  }
  return nullptr;
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject& root) {
  auto it = std::find_if(_roots.begin(), _roots.end(), [&](auto& r) { return r.get() == &root; });
  assert(it != _roots.end());
  std::unique_ptr<GameObject> owned = std::move(*it);
  _roots.erase(it);
  return owned;
}

void Scene::AttachRoot(std::unique_ptr<GameObject> root, std::size_t index) {
  root->_transform._parent = nullptr;
  root->SetScene(this);
  root->_transform.MarkDirty();
  // An index past the end appends: 9 with 3 roots becomes 3.
  index = std::min(index, _roots.size());
  _roots.insert(_roots.begin() + static_cast<std::ptrdiff_t>(index), std::move(root));
}

void Scene::DestroyAll() {
  // Roots go last first, and _roots is read anew each time because a destruction hook may add one.
  while (!_roots.empty()) {
    GameObject& root = *_roots.back();
    _world->DestroyTreeNow(root);
  }
}

}  // namespace engine
