#pragma once

#include "engine/scene/Component.h"
#include "game/combat/DamageableTeam.h"
#include "game/combat/IDamageParameter.h"

namespace game {

/// A reaction to hits, on the same object as the Damageable that is hit. It
/// sees every hit that gets past the side and immortality rules, also on a
/// dead victim, before the hit points change.
class DamagablesEffect : public engine::Component {
 public:
  ~DamagablesEffect() override = 0;

  virtual void TakeDamage(int count, DamageableTeam team, DamageParameters damageParameters) = 0;
};

}  // namespace game
