/*
 * Finds object pools through a static list that components join in OnEnable and leave in
 * OnDisable. The typed lookups in the header pass a template and a dynamic_cast test down to
 * FindMatchingPool, which scans in list order. The scene overload takes the front entry and
 * searches the scene only when the list is empty.
 */
#include "game/combat/pools/GlobalPool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/combat/pools/MonoPool.h"
#include "game/combat/pools/ObjectPool.h"

namespace game {

SE_CLASS(GlobalPool, engine::Component);

std::vector<GlobalPool*> GlobalPool::_globalPools;

ObjectPool* GlobalPool::TakePool(const engine::Scene& scene) {
  if (!_globalPools.empty()) return _globalPools.front()->Pool();
  GlobalPool* found = scene.FindObjectOfType<GlobalPool>();
  if (!found) throw std::runtime_error("на сцене нету не одного Object Pool");
  // The found component may not have woken yet, so its MonoPool handle is fetched here; a later
  // Awake then finds _isInit set and returns.
  found->Init();
  return found->Pool();
}

ObjectPool* GlobalPool::FindMatchingPool(const engine::Template* prefab, PrefabTest isOfType) {
  for (GlobalPool* global : _globalPools) {
    ObjectPool* pool = global->Pool();
    // isOfType takes a reference, so an entry without a pool or template has to be passed over
    // first.
    if (!pool || !pool->PrefabBehavior()) continue;
    if ((!prefab || pool->Prefab() == prefab) && isOfType(*pool->PrefabBehavior())) return pool;
  }
  return nullptr;
}

ObjectPool& GlobalPool::TakeMatchingPool(const engine::Template* prefab, PrefabTest isOfType) {
  if (ObjectPool* pool = FindMatchingPool(prefab, isOfType)) return *pool;
  throw std::runtime_error("pool not found");
}

ObjectPool* GlobalPool::Pool() const {
  MonoPool* mono = _pool.Get();
  return mono ? mono->Pool() : nullptr;
}

void GlobalPool::Awake() { Init(); }

void GlobalPool::OnEnable() { _globalPools.push_back(this); }

void GlobalPool::OnDisable() {
  auto it = std::find(_globalPools.begin(), _globalPools.end(), this);
  if (it != _globalPools.end()) _globalPools.erase(it);
}

void GlobalPool::Init() {
  if (_isInit) return;
  _isInit = true;
  _pool = gameObject().GetComponent<MonoPool>();
}

}  // namespace game
