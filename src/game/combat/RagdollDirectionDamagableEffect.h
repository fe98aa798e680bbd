#pragma once

#include <glm/vec3.hpp>

#include "game/combat/DamagablesEffect.h"

namespace game {

/// Keeps the push of the last hit that carried one, vertical part included.
class RagdollDirectionDamagableEffect : public DamagablesEffect {
 public:
  void TakeDamage(int count, DamageableTeam team, DamageParameters damageParameters) override;

  const glm::vec3& RagdollPower() const { return _ragdollPower; }

 private:
  glm::vec3 _ragdollPower{0.0f};
};

}  // namespace game
