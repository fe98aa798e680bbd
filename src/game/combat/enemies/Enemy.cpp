/*
 * Ties an enemy's active life to its pool. Awake caches the components beside it and hooks the
 * pool's show event, which revives the enemy on each take. The level-load subscription lasts only
 * from enable to disable.
 */
#include "game/combat/enemies/Enemy.h"

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/combat/Damageable.h"
#include "game/combat/ai/AIFollowPlayer.h"
#include "game/levels/LevelManager.h"

namespace game {

SE_CLASS(Enemy, PooledBehavior);

void Enemy::DeclareFields(engine::FieldList<Enemy>& fields) {
  fields.Add("IsAutoMove", &Enemy::IsAutoMove).Method("Destroy", &Enemy::Destroy);
}

void Enemy::Awake() {
  _rb = gameObject().GetComponent<engine::Rigidbody>();
  _damagable = gameObject().GetComponent<Damageable>();
  _movement = gameObject().GetComponent<AIFollowPlayer>();
  if (!_damagable) spdlog::error("{} has no Damageable: it cannot be hit or revived", Describe());
  // Added once, on creation, and never removed here; adding it in OnEnable would pile up one more
  // handler with each reuse.
  OnShowFromPool().emplace_back([this] { OnOnShowFromPool(); });
}

void Enemy::OnEnable() {
  // Held in _dispose, which OnDisable empties, so an enemy resting in its pool does not react to
  // level loads.
  AddTo(LevelManager::LevelLoaded.Add(this, &Enemy::LevelManagerOnLevelLoaded), _dispose);
}

void Enemy::OnOnShowFromPool() {
  if (AIFollowPlayer* movement = Movement(); IsAutoMove && movement) movement->StartFollowing();
  if (Damageable* damagable = Damagable()) damagable->Revive();
}

void Enemy::LevelManagerOnLevelLoaded() {
  // An enemy without a pool has nowhere to return to and is left alone.
  if (OwnedPool()) Hide();
}

void Enemy::Destroy() {
  if (OwnedPool()) {
    Hide();
  } else {
    world()->Destroy(gameObject());
  }
}

}  // namespace game
