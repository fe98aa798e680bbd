/*
 * Translates game events into animator parameters and shows or hides the attack area. Blows and
 * the end of the game are subscribed to in OnEnable and dropped on disable through _dispose, while
 * death and movement changes are subscribed to once in Start. Clip events arrive by name instead.
 * Each handle is tested before use, so a missing animator or area just skips that effect.
 */
#include "game/combat/enemies/EnemyAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/combat/Damageable.h"
#include "game/combat/ai/AIFollowPlayer.h"
#include "game/combat/enemies/Enemy.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/core/flow/LevelPlay.h"

namespace game {

SE_CLASS(EnemyAnimator, engine::Component);

void EnemyAnimator::DeclareFields(engine::FieldList<EnemyAnimator>& fields) {
  fields.AddRequired("_enemy", &EnemyAnimator::_enemy)
      .Add("RangeOfAttack", &EnemyAnimator::RangeOfAttack)
      .Add("TypeOfAttack", &EnemyAnimator::TypeOfAttack)
      .AddRequired("_animator", &EnemyAnimator::_animator)
      .Method("A_BossStartAttack", &EnemyAnimator::A_BossStartAttack)
      .Method("A_BossEndAttackAnimation", &EnemyAnimator::A_BossEndAttackAnimation);
}

void EnemyAnimator::Awake() {
  // Found on the enemy's object here, since the enemy's own creation may not have run yet.
  if (const Enemy* enemy = _enemy.Get()) {
    _damagable = enemy->gameObject().GetComponent<Damageable>();
    _movement = enemy->gameObject().GetComponent<AIFollowPlayer>();
  }
  if (engine::Animator* animator = _animator.Get()) animator->Play("Idle");
}

void EnemyAnimator::OnEnable() {
  // Hidden on each activation, since an enemy disabled in the middle of an attack may never get
  // the clip event that hides the area.
  ShowRangeOfAttack(false);
  // With no follower there is nothing to report movement, so such an enemy runs from the moment it
  // is enabled; with one, Start and the movement event decide.
  if (!_movement) SetRun(true);
  if (Enemy* enemy = _enemy.Get()) AddTo(enemy->OnAttack.Add(this, &EnemyAnimator::OnAttack), _dispose);
  AddTo(EventManager::Add(GameStatesEM::EndGame, this, &EnemyAnimator::OnGameEnded), _dispose);
}

void EnemyAnimator::OnDisable() { _dispose.Dispose(); }

void EnemyAnimator::Start() {
  if (Damageable* damagable = _damagable.Get()) damagable->OnDeath().Add(this, &EnemyAnimator::EnemyOnDead);
  if (AIFollowPlayer* movement = _movement.Get()) {
    // Kept for the component's life, like the death subscription: both are made once.
    movement->MovementStateChange.Add(this, &EnemyAnimator::SetRun);
    // Reads the present state once, because movement that began before this subscription was not
    // reported to it.
    SetRun(movement->IsMove());
  }
}

void EnemyAnimator::OnAnimationEvent(const std::string& name) {
  // Matched by exact name; other clip events are ignored.
  if (name == "A_BossStartAttack") {
    A_BossStartAttack();
  } else if (name == "A_BossEndAttackAnimation") {
    A_BossEndAttackAnimation();
  }
}

void EnemyAnimator::OnAttack() {
  engine::Animator* animator = _animator.Get();
  if (!animator) return;
  // The mode is set before the trigger, so the transition that the trigger starts already sees
  // which attack to play.
  animator->SetInteger(kAttackMode, static_cast<int>(TypeOfAttack));
  animator->SetTrigger(kAttack);
}

void EnemyAnimator::SetRun(bool value) {
  if (engine::Animator* animator = _animator.Get()) animator->SetBool(kRun, value);
}

void EnemyAnimator::EnemyOnDead() {
  // A death outside a played level leaves the area as it is; the next OnEnable hides it.
  if (IsLevelPlayed()) ShowRangeOfAttack(false);
}

void EnemyAnimator::ShowRangeOfAttack(bool shown) const {
  if (engine::GameObject* area = RangeOfAttack.Get()) area->SetActive(shown);
}

}  // namespace game
