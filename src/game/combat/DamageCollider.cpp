/*
 * Turns a trigger or solid contact into one hit on the Damageable of the touched object. Both
 * contact callbacks meet in ThrowDamage, which hands the damage, the side and, when a force is
 * set, a push to DealDamage.
 */
#include "game/combat/DamageCollider.h"

#include <glm/geometric.hpp>

#include "engine/content/ClassRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/Damageable.h"
#include "game/combat/RepulsionParameter.h"

namespace game {

SE_CLASS(DamageCollider, engine::Component);

void DamageCollider::DeclareFields(engine::FieldList<DamageCollider>& fields) {
  fields.Add("_attachedTeam", &DamageCollider::_attachedTeam)
      .Add("_damageCount", &DamageCollider::_damageCount)
      .Add("_force", &DamageCollider::_force);
}

void DamageCollider::OnTriggerEnter(engine::Collider& other) { ThrowDamage(other.gameObject()); }

void DamageCollider::OnCollisionEnter(const engine::Collision& collision) { ThrowDamage(collision.gameObject()); }

void DamageCollider::ThrowDamage(engine::GameObject& struck) {
  Damageable* victim = struck.GetComponent<Damageable>();
  if (!victim) return;
  // Exactly zero means no push; a negative force goes on and points the push back towards this
  // object.
  if (_force == 0.0f) {
    victim->DealDamage(_damageCount, _attachedTeam, {});
    return;
  }
  // From (0, 0, 0) to a victim at (3, 0, 4) the offset has length 5 and the direction is (0.6, 0,
  // 0.8), so distance does not change the strength.
  const glm::vec3 offset = struck.transform().Position() - transform().Position();
  // Two objects at one point push nowhere rather than along a NaN.
  const glm::vec3 direction = glm::dot(offset, offset) > 0.0f ? glm::normalize(offset) : glm::vec3(0.0f);
  const RepulsionParameter push(direction, _force);
  const IDamageParameter* parameters[] = {&push};
  victim->DealDamage(_damageCount, _attachedTeam, parameters);
}

}  // namespace game
