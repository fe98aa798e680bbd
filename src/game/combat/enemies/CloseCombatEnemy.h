#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/combat/ai/AITargetType.h"

namespace game {

class Damageable;
class Enemy;

/// Melee: every `_delayBetweenAttack` seconds a living enemy hits its target if the
/// target's collider comes closer than `_rangeToAttack` (measured to the collider's surface,
/// so a big target is reached before its centre is).
class CloseCombatEnemy final : public engine::Component {
 public:
  using TargetType = AITargetType;

  /// Starts one more attack routine; each runs until the object is deactivated.
  void StartAttack();
  /// The target found now; null when there is none.
  Damageable* GetTarget() const;

  static void DeclareFields(engine::FieldList<CloseCombatEnemy>& fields);

 protected:
  void Awake() override;
  void OnEnable() override { StartAttack(); }

 private:
  void TryStrike();

  TargetType _target = TargetType::Player;
  int _damage = 1;
  float _delayBetweenAttack = 0.5f;
  float _rangeToAttack = 1.5f;

  engine::Handle<Damageable> _damagable;
  engine::Handle<Enemy> _enemy;
};

}  // namespace game
