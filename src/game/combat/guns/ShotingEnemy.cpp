/*
 * Waits frame by frame for a level to be played, then starts the gun found on its own object and
 * does nothing more until enabled again.
 */
#include "game/combat/guns/ShotingEnemy.h"

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/combat/guns/Gun.h"
#include "game/core/flow/LevelPlay.h"

namespace game {

SE_CLASS(ShotingEnemy, engine::Component);

void ShotingEnemy::Awake() {
  _gun = gameObject().GetComponent<Gun>();
  if (!_gun) spdlog::error("{} has no Gun to fire", Describe());
}

void ShotingEnemy::Update() {
  if (_isActivated || !IsLevelPlayed()) return;
  Gun* gun = _gun.Get();
  if (!gun) return;
  _isActivated = true;
  gun->StartAutoShot();
}

}  // namespace game
