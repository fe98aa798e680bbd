#pragma once

#include "game/combat/DamageableTeam.h"
#include "game/combat/IDamageParameter.h"

namespace game {

/// What the cart breaks by ramming it (a door): the only way such a thing takes damage.
class IDamageableOnlyByCart {
 public:
  virtual ~IDamageableOnlyByCart() = default;

  virtual void DealDamage(int value, DamageableTeam team, DamageParameters damageParameters) = 0;
};

}  // namespace game
