#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "game/combat/pools/PooledQueue.h"

namespace engine {
class Scene;
class Template;
}  // namespace engine

namespace game {

class PooledBehavior;

/// Ready instances of one template, switched off while they wait. Instances
/// are copies of a template whose root carries a PooledBehavior; each is named
/// exactly like the template's root, which is how a returned instance is
/// recognised as one of this template's. Taking and returning only switch
/// objects on and off; a pool that may expand copies a temporary when it runs
/// dry and destroys it when it comes back, so the idle queue never grows past
/// the initial instances (plus adopted ones).
///
/// Instances are made as root objects of the scene given on construction.
/// When the pool goes, the instances it knows stay and lose their OwnedPool.
/// A template destroyed under the pool (the store dropping its assets) counts
/// as none from then on.
class ObjectPool {
 public:
  explicit ObjectPool(engine::Scene& scene);
  ~ObjectPool();
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  /// Destroys every instance made before (idle or in use), then makes `amount`
  /// hidden copies of `prefab`. Throws std::invalid_argument when the template
  /// has no PooledBehavior on its root, or is null while `amount` > 0.
  void Initialize(const engine::Template* prefab, int amount);
  void Initialize(const engine::Template* prefab, int amount, bool isExpandable);
  /// Adopts existing instances (hidden, idle in this order) in place of the
  /// idle queue. Without a template an expandable pool becomes non-expandable,
  /// with a warning.
  void Initialize(std::span<PooledBehavior* const> instances, const engine::Template* prefab);
  void Initialize(std::span<PooledBehavior* const> instances, const engine::Template* prefab, bool isExpandable);

  /// The oldest idle instance, shown; or a new temporary when the pool is dry
  /// and expandable. Throws std::runtime_error "Pool empty" when dry and not
  /// expandable, "prefab null" when expandable without a template.
  PooledBehavior& TakeItem();
  /// As TakeItem, but false (and null) where TakeItem would throw.
  bool TryTakeItem(PooledBehavior*& item);
  /// Hides the instance and queues it; a temporary, or an instance named
  /// unlike the template, is destroyed instead. Null does nothing. Return each
  /// taken instance once: an idle one is not detected.
  void ReturnObject(PooledBehavior* item);

  bool IsExpandable() const { return _isExpandable; }
  void SetIsExpandable(bool isExpandable) { _isExpandable = isExpandable; }
  /// Every instance this pool ever made, temporaries included, gone or not.
  std::size_t AllObjectsCount() const { return _allObjects.size(); }
  /// The idle queue, oldest first; entries may be gone (destroyed while idle).
  std::span<const engine::Handle<PooledBehavior>> PooledObjects() const { return _pooledObjects.Items(); }
  const engine::Template* Prefab() const { return _prefab.Get(); }
  /// The PooledBehavior on the template's root; null without a template.
  const PooledBehavior* PrefabBehavior() const { return _prefabBehavior.Get(); }

 private:
  void SetPrefab(const engine::Template* prefab);
  PooledBehavior* TakeOrGrow();
  // Copies the template, keeps it in _allObjects and hides it.
  PooledBehavior& CreateInstance();
  void Adopt(PooledBehavior& item);
  // Removes the entry of `item` (and of gone temporaries); true if it was one.
  bool ForgetTemporary(const PooledBehavior& item);

  engine::Scene& _scene;
  bool _isExpandable = false;
  PooledQueue _pooledObjects;
  std::vector<engine::Handle<PooledBehavior>> _tempObject;
  std::vector<engine::Handle<PooledBehavior>> _allObjects;
  // Not counted in _allObjects; kept so that they lose their OwnedPool with the pool.
  std::vector<engine::Handle<PooledBehavior>> _adoptedObjects;
  engine::Handle<const engine::Template> _prefab;
  engine::Handle<const PooledBehavior> _prefabBehavior;
};

}  // namespace game
