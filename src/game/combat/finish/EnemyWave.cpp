#include "game/combat/finish/EnemyWave.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/content/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/Damageable.h"
#include "game/combat/ai/AIMoveToStartPoint.h"
#include "game/combat/enemies/Enemy.h"
#include "game/combat/pools/GlobalPool.h"
#include "game/combat/pools/ObjectPool.h"

namespace game {

SE_CLASS(EnemyWave, engine::Component);

void EnemyWave::Callbacks::DeclareFields(engine::FieldList<Callbacks>& fields) {
  fields.Add("WaveEnded", &Callbacks::WaveEnded);
}

void EnemyWave::DeclareFields(engine::FieldList<EnemyWave>& fields) {
  fields.AddRequired("Prefab", &EnemyWave::Prefab).Add("Count", &EnemyWave::Count).Add("Events", &EnemyWave::Events);
}

void EnemyWave::OnEnable() {
  _remainingAliveDamageableCount = Count;
  // A wave without its pool fails as it starts, naming nothing worse than the missing pool.
  GlobalPool::TakePool<Enemy>(*Prefab);
  _subscriptions.reserve(static_cast<std::size_t>(std::max(Count, 0)));
}

void EnemyWave::OnDisable() {
  // Enemies still standing when the wave stops (a level load) must not count down a wave
  // that is over, or a later one that takes them from the pool again.
  for (Subscription& subscription : _subscriptions) Unsubscribe(subscription);
  _subscriptions.clear();
  Events.WaveEnded.Invoke();
}

void EnemyWave::CreateDamageable(glm::vec3 position) {
  // Looked up at each spawn, as a gun does for its bullets: the pool belongs to the game scene,
  // and a pointer kept from the start would not know when it is gone.
  ObjectPool* pool = GlobalPool::FindPool<Enemy>(*Prefab);
  if (!pool) {
    spdlog::error("{}: the pool of '{}' is gone; no enemy spawned", Describe(), Prefab->Path());
    return;
  }
  auto& enemy = static_cast<Enemy&>(pool->TakeItem());
  enemy.transform().SetPosition(position);
  if (auto* rise = enemy.gameObject().GetComponent<AIMoveToStartPoint>()) {
    rise->StartMoveTo(position);
  } else {
    spdlog::warn("{}: enemy '{}' has no AIMoveToStartPoint, so it stands where it was placed", Describe(),
                 enemy.gameObject().Describe());
  }
  Damageable* damageable = enemy.Damagable();
  if (!damageable) return;  // Enemy has said so on creation; such an enemy can never end the wave
  _subscriptions.push_back({damageable, damageable->OnDeathDamagable().Add(this, &EnemyWave::OnDeathDamageable)});
}

void EnemyWave::OnDeathDamageable(Damageable& damageable) {
  auto it = std::find_if(_subscriptions.begin(), _subscriptions.end(),
                         [&](const Subscription& s) { return s.damageable.Get() == &damageable; });
  if (it != _subscriptions.end()) {
    Unsubscribe(*it);
    _subscriptions.erase(it);
  }
  if (--_remainingAliveDamageableCount <= 0) SetEnabled(false);
}

void EnemyWave::Unsubscribe(Subscription& subscription) {
  if (Damageable* damageable = subscription.damageable.Get()) damageable->OnDeathDamagable().Remove(subscription.token);
}

}  // namespace game
