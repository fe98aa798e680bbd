/*
 * Reads the push out of a hit and passes direction times power to AddPunchForce, which is virtual,
 * so a subclass can change how pushes add up.
 */
#include "game/combat/RepulsionDamagableEffect.h"

#include "engine/content/ClassRegistry.h"
#include "game/combat/RepulsionParameter.h"

namespace game {

SE_CLASS(RepulsionDamagableEffect, DamagablesEffect);

void RepulsionDamagableEffect::TakeDamage(int /*count*/, DamageableTeam /*team*/, DamageParameters damageParameters) {
  if (const RepulsionParameter* push = RepulsionParameter::FindIn(damageParameters)) {
    AddPunchForce(push->Direction() * push->Power());
  }
}

void RepulsionDamagableEffect::AddPunchForce(const glm::vec3& power) {
  // Pushes of (1, 2, 0) and (0, 5, 3) add up to (1, 0, 3).
  _currentPunchForce += glm::vec3(power.x, 0.0f, power.z);
}

}  // namespace game
