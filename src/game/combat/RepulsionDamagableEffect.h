#pragma once

#include <glm/vec3.hpp>

#include "game/combat/DamagablesEffect.h"

namespace game {

/// Sums the pushes of the hits on the ground plane; an enemy's ragdoll takes
/// the sum as its velocity when it dies.
class RepulsionDamagableEffect : public DamagablesEffect {
 public:
  void TakeDamage(int count, DamageableTeam team, DamageParameters damageParameters) override;
  /// Adds the push without its vertical part. The sum is never reset, so it
  /// keeps growing across reuse from a pool.
  virtual void AddPunchForce(const glm::vec3& power);

  const glm::vec3& CurrentPunchForce() const { return _currentPunchForce; }

 private:
  glm::vec3 _currentPunchForce{0.0f};
};

}  // namespace game
