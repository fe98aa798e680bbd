/*
 * Stands one pooled enemy at this object's place and later sets it going once. Start fills _enemy,
 * and Wake needs it: a call made before that, or after a failed Start, returns without using up
 * the single wake-up.
 */
#include "game/combat/enemies/EnemySpot.h"

#include <exception>

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/content/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/Damageable.h"
#include "game/combat/ai/AIFollowPlayer.h"
#include "game/combat/ai/AIMoveToStartPoint.h"
#include "game/combat/enemies/Enemy.h"
#include "game/combat/pools/GlobalPool.h"
#include "game/combat/pools/ObjectPool.h"

namespace game {

SE_CLASS(EnemySpot, engine::Component);

void EnemySpot::DeclareFields(engine::FieldList<EnemySpot>& fields) {
  fields.AddRequired("Prefab", &EnemySpot::_prefab).Method("Wake", &EnemySpot::Wake);
}

void EnemySpot::Start() {
  try {
    // The reference cast throws std::bad_cast if the pool's item is not an Enemy. The catch logs
    // this and _enemy stays null, so the level goes on without this enemy.
    auto& enemy = dynamic_cast<game::Enemy&>(GlobalPool::TakePool<game::Enemy>(*_prefab).TakeItem());
    enemy.transform().SetPositionAndRotation(transform().Position(), transform().Rotation());
    _enemy = &enemy;
  } catch (const std::exception& e) {
    spdlog::error("{}: no enemy of '{}' stands here: {}", Describe(), _prefab->Path(), e.what());
  }
}

void EnemySpot::Wake() {
  game::Enemy* enemy = _enemy.Get();
  if (_isAwake || !enemy) return;
  // Set before the health check, so a spot whose enemy is already dead also counts as awake and
  // later calls do nothing.
  _isAwake = true;
  // A pooled enemy that died is back in its pool, maybe already handed to someone else.
  const Damageable* health = enemy->Damagable();
  if (!enemy->gameObject().ActiveInHierarchy() || !health || !health->IsAlive()) return;
  // The rise takes precedence; following is started directly only for an enemy without that
  // component.
  if (auto* rise = enemy->gameObject().GetComponent<AIMoveToStartPoint>()) {
    rise->StartMoveTo(enemy->transform().Position());
  } else if (AIFollowPlayer* follower = enemy->Movement()) {
    follower->StartFollowing();
  }
}

}  // namespace game
