/*
 * Runs a melee attack as a repeating timed routine: enabling starts it, and each round waits and
 * then tries one strike. The target is looked up anew in each round, so a change of target needs
 * no notification. A hit goes to the target's Damageable first and is then announced through the
 * OnAttack of the Enemy on the same object.
 */
#include "game/combat/enemies/CloseCombatEnemy.h"

#include <glm/geometric.hpp>
#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/Damageable.h"
#include "game/combat/enemies/Enemy.h"

namespace game {

SE_CLASS(CloseCombatEnemy, engine::Component);

void CloseCombatEnemy::DeclareFields(engine::FieldList<CloseCombatEnemy>& fields) {
  fields.Add("_target", &CloseCombatEnemy::_target)
      .Add("_damage", &CloseCombatEnemy::_damage)
      .Add("_delayBetweenAttack", &CloseCombatEnemy::_delayBetweenAttack)
      .Add("_rangeToAttack", &CloseCombatEnemy::_rangeToAttack);
}

void CloseCombatEnemy::Awake() {
  _damagable = gameObject().GetComponent<Damageable>();
  _enemy = gameObject().GetComponent<Enemy>();
  if (!_damagable) spdlog::error("{} has no Damageable: it never strikes", Describe());
}

void CloseCombatEnemy::StartAttack() {
  // The wait comes first, so nothing is struck at the moment of enabling: with the default delay
  // of 0.5 the first try comes half a second later.
  StartRoutine(engine::Sequence()
                   .Wait(engine::Wait::Seconds(_delayBetweenAttack))
                   .Then([this] { TryStrike(); })
                   .Forever());
}

Damageable* CloseCombatEnemy::GetTarget() const {
  const Damageable* own = _damagable.Get();
  // Without a Damageable of its own the side falls back to Enemy, so GetTarget still answers,
  // though TryStrike then refuses to hit.
  const DamageableTeam side = own ? own->CurrentTeam() : DamageableTeam::Enemy;
  return FindAITargetDamageable(_target, side, transform().Position());
}

void CloseCombatEnemy::TryStrike() {
  Damageable* own = _damagable.Get();
  Damageable* target = GetTarget();
  if (!own || !target || !own->IsAlive()) return;
  const engine::Collider* collider = target->gameObject().GetComponent<engine::Collider>();
  if (!collider) return;
  const glm::vec3 position = transform().Position();
  // A surface exactly at the range is not hit: with 1.5, a distance of 1.5 misses and 1.4 lands.
  if (glm::distance(collider->ClosestPoint(position), position) >= _rangeToAttack) return;
  target->DealDamage(_damage, own->CurrentTeam(), {});
  if (Enemy* enemy = _enemy.Get()) enemy->OnAttack.Invoke();
}

}  // namespace game
