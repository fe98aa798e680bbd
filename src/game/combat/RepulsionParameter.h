#pragma once

#include <glm/vec3.hpp>

#include "game/combat/IDamageParameter.h"

namespace game {

/// A push that comes with a hit: the direction from attacker to victim, and its strength.
class RepulsionParameter final : public IDamageParameter {
 public:
  RepulsionParameter(const glm::vec3& direction, float power) : _direction(direction), _power(power) {}

  const glm::vec3& Direction() const { return _direction; }
  float Power() const { return _power; }

  /// The first push among `parameters`; null when there is none.
  static const RepulsionParameter* FindIn(DamageParameters parameters);

 private:
  glm::vec3 _direction;
  float _power;
};

}  // namespace game
