#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Scene;
class Template;
}  // namespace engine

namespace game {

class MonoPool;
class ObjectPool;
class PooledBehavior;

/// Puts the MonoPool of its scene object in a scene-wide registry while it is
/// enabled, so that a wave finds the pool of its template without a search.
/// The registry keeps the order in which the pools were enabled; a scene's
/// pools leave it when the scene is unloaded.
class GlobalPool final : public engine::Component {
 public:
  /// The pool of the first registered GlobalPool whose template is `prefab`
  /// and carries a T. Throws std::runtime_error "pool not found" when none is.
  template <class T>
  static ObjectPool& TakePool(const engine::Template& prefab) {
    return TakeMatchingPool(&prefab, &IsOf<T>);
  }
  /// As TakePool, but null when no pool matches: for callers that refuse quietly
  /// (a gun firing every step) rather than fail.
  template <class T>
  static ObjectPool* FindPool(const engine::Template& prefab) {
    return FindMatchingPool(&prefab, &IsOf<T>);
  }
  /// The pool of the first registered GlobalPool whose template carries a T.
  /// Throws std::runtime_error "pool not found" when none is.
  template <class T>
  static ObjectPool& TakePool() {
    return TakeMatchingPool(nullptr, &IsOf<T>);
  }
  /// The pool of the first registered GlobalPool; with none registered, of any
  /// GlobalPool in `scene` (found by a search, not registered). Null when that
  /// GlobalPool has no MonoPool. Throws std::runtime_error when `scene` has no
  /// GlobalPool either.
  static ObjectPool* TakePool(const engine::Scene& scene);

  /// The MonoPool's pool; null without a MonoPool on this object.
  ObjectPool* Pool() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  using PrefabTest = bool (*)(const PooledBehavior& prefab);

  template <class T>
  static bool IsOf(const PooledBehavior& prefab) {
    return dynamic_cast<const T*>(&prefab) != nullptr;
  }
  // `prefab` null matches any template that passes `isOfType`.
  static ObjectPool* FindMatchingPool(const engine::Template* prefab, PrefabTest isOfType);
  static ObjectPool& TakeMatchingPool(const engine::Template* prefab, PrefabTest isOfType);

  void Init();

  static std::vector<GlobalPool*> _globalPools;

  engine::Handle<MonoPool> _pool;
  bool _isInit = false;
};

}  // namespace game
