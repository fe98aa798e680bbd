#pragma once

#include <string>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/content/Fields.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/core/events/EventDisposal.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class AIFollowPlayer;
class Damageable;
class Enemy;

/// How an enemy attacks, as the "Attack mode" animation parameter.
SE_ENUM(EnemyAttackType, Mille, Range)

/// Drives an enemy's animation parameters: "Run" while it moves, the "Attack" trigger with
/// its "Attack mode" on each blow, no more running once the level ends. Sits beside the
/// Animator, whose clip events "A_BossStartAttack" and "A_BossEndAttackAnimation" show and
/// hide the attack area.
class EnemyAnimator final : public engine::Component, public engine::AnimationEventReceiver {
 public:
  using AttackType = EnemyAttackType;

  static constexpr const char* kAttack = "Attack";
  static constexpr const char* kRun = "Run";
  static constexpr const char* kAttackMode = "Attack mode";

  void A_BossStartAttack() { ShowRangeOfAttack(true); }
  void A_BossEndAttackAnimation() { ShowRangeOfAttack(false); }
  void OnAnimationEvent(const std::string& name) override;

  static void DeclareFields(engine::FieldList<EnemyAnimator>& fields);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void OnAttack();
  void SetRun(bool value);
  void OnGameEnded() { SetRun(false); }
  void EnemyOnDead();
  void ShowRangeOfAttack(bool shown) const;

  engine::Handle<Enemy> _enemy;
  engine::Handle<engine::GameObject> RangeOfAttack;
  AttackType TypeOfAttack = AttackType::Mille;
  engine::Handle<engine::Animator> _animator;

  engine::Handle<Damageable> _damagable;
  engine::Handle<AIFollowPlayer> _movement;
  EventDisposal _dispose;
};

}  // namespace game
