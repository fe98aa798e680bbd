#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cassert>
#include <sstream>

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Process-wide, so a stamp names one component list of one object.
unsigned long long g_componentStamps = 0;

}  // namespace

GameObject::GameObject(std::string name) : Object(std::move(name)) { RestampComponents(); }

void GameObject::RestampComponents() { _componentsStamp = ++g_componentStamps; }

GameObject::~GameObject() {
  // Children go first so that no child outlives the parent its transform points at.
  _children.clear();
  _components.clear();
}

World* GameObject::world() const { return _scene ? &_scene->world() : nullptr; }

GameObject* GameObject::Parent() const {
  return _transform._parent ? &_transform._parent->gameObject() : nullptr;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActivity();
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
  assert(component);
  const std::uint8_t hooks = FrameHooks::Find(*component);
  return Attach(std::move(component), hooks);
}

Component& GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t frameHooks) {
  assert(component && !component->_owner);
  component->_owner = this;
  component->_frameHooks = frameHooks;
  Component& added = *component;
  _components.push_back(std::move(component));
  RestampComponents();
  if (_activeInHierarchy) WakeComponent(added);
  return added;
}

GameObject& GameObject::CreateChild(std::string name) {
  auto child = std::make_unique<GameObject>(std::move(name));
  GameObject& ref = *child;
  AttachChild(std::move(child), _children.size());
  ref.RefreshActivity();
  return ref;
}

GameObject* GameObject::FindChildPath(const std::string& path) const {
  const GameObject* at = this;
  std::istringstream parts(path);
  std::string part;
  while (std::getline(parts, part, '/')) {
    const GameObject* next = nullptr;
    for (auto& child : at->_children) {
      if (child->Name() == part) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<GameObject*>(at);
}

GameObject* GameObject::Find(const std::string& nameOrPath) const {
  if (nameOrPath.find('/') != std::string::npos) return FindChildPath(nameOrPath);
  const GameObject* found = nullptr;
  for (auto& child : _children) {
    child->Walk(true, [&](const GameObject& o) {
      if (o.Name() == nameOrPath) found = &o;
      return found == nullptr;
    });
    if (found) break;
  }
  return const_cast<GameObject*>(found);
}

void GameObject::Walk(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
  // Activity by own flags rather than hierarchy state, so templates walk the same way.
  if (includeInactive || _activeSelf) WalkFrom(includeInactive, visit);
}

bool GameObject::WalkFrom(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
  // Recursive rather than with a stack of its own: hierarchies are shallow, and
  // searches run every frame (bodies joining) must not allocate.
  if (!visit(*this)) return false;
  for (std::size_t i = 0; i < _children.size(); ++i) {
    const GameObject& child = *_children[i];
    if ((includeInactive || child._activeSelf) && !child.WalkFrom(includeInactive, visit)) return false;
  }
  return true;
}

void GameObject::AttachChild(std::unique_ptr<GameObject> child, std::size_t index) {
  child->_transform._parent = &_transform;
  child->SetScene(_scene);
  child->_transform.MarkDirty();
  index = std::min(index, _children.size());
  _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
  ++_childrenVersion;
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
  auto it = std::find_if(_children.begin(), _children.end(), [&](auto& c) { return c.get() == &child; });
  assert(it != _children.end());
  std::unique_ptr<GameObject> owned = std::move(*it);
  _children.erase(it);
  ++_childrenVersion;
  owned->_transform._parent = nullptr;
  return owned;
}

void GameObject::SetScene(Scene* scene) {
  _scene = scene;
  for (auto& child : _children) child->SetScene(scene);
}

void GameObject::RefreshActivity() {
  const GameObject* parent = Parent();
  bool active = _activeSelf && _fate == Fate::Alive && (parent ? parent->_activeInHierarchy : _scene != nullptr);
  if (active != _activeInHierarchy) {
    _activeInHierarchy = active;
    if (World* w = world()) {
      // By index: a hook may add components. Each follows the object's state
      // as it is then, since a hook may also switch the object again.
      for (std::size_t i = 0; i < _components.size(); ++i) w->FollowActivity(*_components[i]);
    }
  }
  // A hook may move children in or out: start over when the list changed.
  // Children already in step cost a visit and no hook.
  std::size_t i = 0;
  while (i < _children.size()) {
    const unsigned version = _childrenVersion;
    _children[i]->RefreshActivity();
    i = _childrenVersion == version ? i + 1 : 0;
  }
}

void GameObject::WakeComponent(Component& component) {
  if (World* w = world()) w->Wake(component);
}

}  // namespace engine
