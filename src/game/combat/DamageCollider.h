#pragma once

#include "engine/content/Fields.h"
#include "engine/physics/ContactReceiver.h"
#include "engine/scene/Component.h"
#include "game/combat/DamageableTeam.h"

namespace game {

/// Contact damage: one hit on the Damageable of whatever it starts touching,
/// solid or trigger, with a push away from itself when it has a force.
class DamageCollider : public engine::Component, public engine::ContactReceiver {
 public:
  static void DeclareFields(engine::FieldList<DamageCollider>& fields);

  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void ThrowDamage(engine::GameObject& struck);

  DamageableTeam _attachedTeam = DamageableTeam::Enemy;
  int _damageCount = 1;
  float _force = 0.0f;
};

}  // namespace game
