/*
 * Keeps instances in an idle queue and switches them on when taken and off when returned. Each
 * Initialize overload sets the template through SetPrefab and then fills the queue, with fresh
 * copies or with adopted instances. Both take methods go through TakeOrGrow, which falls back to a
 * temporary copy; ReturnObject uses the temporary list to choose between destroying and queueing.
 * Lists hold handles, so an instance destroyed elsewhere reads as null and is skipped.
 */
#include "game/combat/pools/ObjectPool.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/scene/World.h"
#include "game/combat/pools/PooledBehavior.h"

namespace game {
namespace {

std::string Describe(const engine::Template& prefab) {
  return prefab.Path().empty() ? prefab.Root().Name() : prefab.Path();
}

}  // namespace

ObjectPool::ObjectPool(engine::Scene& scene) : _scene(scene) {}

ObjectPool::~ObjectPool() {
  auto release = [this](const engine::Handle<PooledBehavior>& handle) {
    PooledBehavior* item = handle.Get();
    // An instance that another pool has adopted since then points at that pool and must keep its
    // owner.
    if (item && item->_ownedPool == this) item->_ownedPool = nullptr;
  };
  std::for_each(_allObjects.begin(), _allObjects.end(), release);
  std::for_each(_adoptedObjects.begin(), _adoptedObjects.end(), release);
}

void ObjectPool::Initialize(const engine::Template* prefab, int amount) {
  if (!prefab && amount > 0) {
    throw std::invalid_argument(fmt::format("a pool of {} instances needs a template", amount));
  }
  // This may throw, so it runs before anything is destroyed: a rejected template leaves the old
  // instances and queue as they were.
  SetPrefab(prefab);
  for (const auto& handle : _allObjects) {
    if (PooledBehavior* item = handle.Get()) engine::Destroy(item->gameObject());
  }
  // A negative amount becomes 0 before the cast, since -1 as a size_t would ask reserve for an
  // enormous buffer.
  const auto count = static_cast<std::size_t>(std::max(amount, 0));
  _allObjects.clear();
  _allObjects.reserve(count);
  _tempObject.clear();
  _pooledObjects.Reset(count);
  for (int i = 0; i < amount; ++i) _pooledObjects.Enqueue(CreateInstance());
}

void ObjectPool::Initialize(const engine::Template* prefab, int amount, bool isExpandable) {
  Initialize(prefab, amount);
  _isExpandable = isExpandable;
}

void ObjectPool::Initialize(std::span<PooledBehavior* const> instances, const engine::Template* prefab) {
  SetPrefab(prefab);
  _pooledObjects.Reset(instances.size());
  for (PooledBehavior* item : instances) {
    if (item) Adopt(*item);
  }
  if (!_prefab && _isExpandable) {
    spdlog::warn("префаб для расширения пула не задан, пул стал не расширяемым");
    _isExpandable = false;
  }
}

void ObjectPool::Initialize(std::span<PooledBehavior* const> instances, const engine::Template* prefab,
                            bool isExpandable) {
  // Set before the call, because the other overload clears the flag again when there is no
  // template.
  _isExpandable = isExpandable;
  Initialize(instances, prefab);
}

PooledBehavior& ObjectPool::TakeItem() {
  if (PooledBehavior* item = TakeOrGrow()) return *item;
  // TakeOrGrow gives null only for a pool that is not expandable or has no template, so an
  // expandable one got here for want of a template.
  throw std::runtime_error(_isExpandable ? "prefab null" : "Pool empty");
}

bool ObjectPool::TryTakeItem(PooledBehavior*& item) {
  item = TakeOrGrow();
  return item != nullptr;
}

void ObjectPool::ReturnObject(PooledBehavior* item) {
  if (!item) return;
  // Without a template there is no name to check against; adopted instances then all belong.
  if (_prefab && item->gameObject().Name() != _prefab->Root().Name()) {
    spdlog::warn("not equal");
    item->HideFromPool();
    engine::Destroy(item->gameObject());
    return;
  }
  item->HideFromPool();
  // Hiding comes first, so the hide handlers run for temporaries too before they are destroyed.
  if (ForgetTemporary(*item)) {
    engine::Destroy(item->gameObject());
  } else {
    _pooledObjects.Enqueue(*item);
  }
}

void ObjectPool::SetPrefab(const engine::Template* prefab) {
  const PooledBehavior* behavior = prefab ? prefab->Root().GetComponent<PooledBehavior>() : nullptr;
  if (prefab && !behavior) {
    throw std::invalid_argument(
        fmt::format("template '{}' cannot be pooled: its root has no PooledBehavior", Describe(*prefab)));
  }
  _prefab = prefab;
  _prefabBehavior = behavior;
}

// Takes the oldest live idle instance, dropping dead entries on the way, and copies the template
// only once the queue is empty. With 3 initial instances all in use, a fourth take on an
// expandable pool makes a temporary; its return destroys it, and the queue holds at most the 3
// again.
PooledBehavior* ObjectPool::TakeOrGrow() {
  while (!_pooledObjects.Empty()) {
    PooledBehavior* item = _pooledObjects.Dequeue().Get();
    // Destroyed while idle, or about to be at the end of the frame: never handed out.
    if (!item || item->gameObject().IsDestroyQueued()) continue;
    item->ShowFromPool();
    return item;
  }
  if (!_isExpandable || !_prefab) return nullptr;
  PooledBehavior& temporary = CreateInstance();
  // Listed before it is shown, so a show handler that returns it at once destroys it.
  _tempObject.emplace_back(&temporary);
  temporary.ShowFromPool();
  return &temporary;
}

PooledBehavior& ObjectPool::CreateInstance() {
  // The copy keeps the template root's name because ReturnObject compares names and would destroy
  // a renamed copy.
  engine::GameObject& copy = engine::Instantiate(*_prefab, _scene, engine::InstantiateOptions{.keepName = true});
  auto* item = copy.GetComponent<PooledBehavior>();
  _allObjects.emplace_back(item);
  // Set before hiding, so hide handlers already see the owner.
  item->_ownedPool = this;
  item->HideFromPool();
  return *item;
}

void ObjectPool::Adopt(PooledBehavior& item) {
  _adoptedObjects.emplace_back(&item);
  item._ownedPool = this;
  item.HideFromPool();
  _pooledObjects.Enqueue(item);
}

bool ObjectPool::ForgetTemporary(const PooledBehavior& item) {
  bool found = false;
  std::erase_if(_tempObject, [&](const engine::Handle<PooledBehavior>& handle) {
    PooledBehavior* temporary = handle.Get();
    // Accumulated with ||, since the entries visited after the match would otherwise reset it to
    // false.
    found = found || temporary == &item;
    return !temporary || temporary == &item;
  });
  return found;
}

}  // namespace game
