/*
 * Builds an ObjectPool in the object's own scene on Awake, from the three authored fields.
 */
#include "game/combat/pools/MonoPool.h"

#include "engine/content/ClassRegistry.h"
#include "engine/content/Template.h"
#include "engine/scene/GameObject.h"

namespace game {

SE_CLASS(MonoPool, engine::Component);

void MonoPool::DeclareFields(engine::FieldList<MonoPool>& fields) {
  fields.Add("Prefab", &MonoPool::_prefab)
      .Add("Size", &MonoPool::_size)
      .Add("IsAutoExpandable", &MonoPool::_isAutoExpandable);
}

void MonoPool::Awake() {
  _pool.emplace(*gameObject().GetScene());
  _pool->Initialize(_prefab.Get(), _size);
  // The initial copies are made whatever this flag says; it decides only what a take from a dry
  // pool does.
  _pool->SetIsExpandable(_isAutoExpandable);
}

}  // namespace game
