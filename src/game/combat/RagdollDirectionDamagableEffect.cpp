/*
 * Stores direction times power from a hit's push. Damageable runs its effects before it lowers the
 * hit points, so the push of a killing hit is already here when the death notifications go out.
 */
#include "game/combat/RagdollDirectionDamagableEffect.h"

#include "engine/content/ClassRegistry.h"
#include "game/combat/RepulsionParameter.h"

namespace game {

SE_CLASS(RagdollDirectionDamagableEffect, DamagablesEffect);

void RagdollDirectionDamagableEffect::TakeDamage(int /*count*/, DamageableTeam /*team*/,
                                                 DamageParameters damageParameters) {
  if (const RepulsionParameter* push = RepulsionParameter::FindIn(damageParameters)) {
    _ragdollPower = push->Direction() * push->Power();
  }
}

}  // namespace game
