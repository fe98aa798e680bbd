#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;
class World;

/// A node of the scene graph: a name, a tag, an active flag, a transform,
/// components and child objects, which it owns.
class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return _tag == tag; }

  /// The object's own flag.
  bool ActiveSelf() const { return _activeSelf; }
  /// Active and every ancestor active, and in a running scene.
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  /// Activation change runs OnEnable / OnDisable (and a first Awake) on the
  /// components whose objects change activity; deactivation stops their routines.
  void SetActive(bool active);

  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }
  /// The scene it lives in; null for objects of a template.
  Scene* GetScene() const { return _scene; }
  World* world() const;

  /// Adds a component. On a live, active object it wakes at once (Awake, then
  /// OnEnable); on an inactive one, at its first activation.
  Component& AddComponent(std::unique_ptr<Component> component);
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), FrameHooks::Of<T>()));
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  /// Changes whenever this object's component list does, and is never the
  /// same for two different lists, so a cache of what the components can do
  /// (contact or pointer receivers) knows when to look again.
  unsigned long long ComponentsStamp() const { return _componentsStamp; }

  template <class T>
  T* GetComponent() const {
    for (auto& c : _components) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyQueued) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    AppendComponents(out);
    return out;
  }
  /// Depth first, this object first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    Walk(includeInactive, [&](const GameObject& o) {
      found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    GetComponentsInChildren(out, includeInactive);
    return out;
  }
  /// The same into `out`, emptied first; its room is reused, so paths that run
  /// every frame allocate nothing once it is big enough.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    out.clear();
    Walk(includeInactive, [&out](const GameObject& o) {
      o.AppendComponents(out);
      return true;
    });
  }
  /// This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->Parent()) {
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }

  GameObject* Parent() const;
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
  /// Creates a child object (awake and active if this object is).
  GameObject& CreateChild(std::string name);
  /// The first descendant with this name, depth first; a name with '/' is a path.
  GameObject* Find(const std::string& nameOrPath) const;
  /// The descendant at a path of child names ("a/b": child a, its child b).
  GameObject* FindChildPath(const std::string& path) const;

  bool IsDestroyQueued() const { return _destroyQueued; }

  /// Walks this object and its descendants depth first while `visit` returns true.
  void Walk(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

 private:
  friend class Transform;
  friend class Scene;
  friend class World;
  friend class Component;

  /// Walk below the activity check of the start; false once `visit` said stop.
  bool WalkFrom(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
  template <class T>
  void AppendComponents(std::vector<T*>& out) const {
    for (auto& c : _components) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyQueued) out.push_back(t);
    }
  }
  Component& Attach(std::unique_ptr<Component> component, std::uint8_t frameHooks);
  void AttachChild(std::unique_ptr<GameObject> child, std::size_t index);
  std::unique_ptr<GameObject> DetachChild(GameObject& child);
  // Recomputes activity for this subtree after a flag or parent change.
  void RefreshActivity();
  void SetScene(Scene* scene);
  void WakeComponent(Component& component);

  // How far its destruction got: a dying tree is switched off while its
  // hooks may still move objects in or out; a doomed one runs its last hooks
  // and takes no more moves.
  enum class Fate : std::uint8_t { Alive, Dying, Doomed };

  Transform _transform{*this};
  std::string _tag = "Untagged";
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _destroyQueued = false;
  Fate _fate = Fate::Alive;
  Scene* _scene = nullptr;
  void RestampComponents();

  std::vector<std::unique_ptr<Component>> _components;
  unsigned long long _componentsStamp = 0;
  std::vector<std::unique_ptr<GameObject>> _children;
  // Changes whenever a child comes or goes, so a walk over the children can
  // tell that a hook moved one.
  unsigned _childrenVersion = 0;
};

}  // namespace engine
