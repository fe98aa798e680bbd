/*
 * Picks the push out of a hit's mixed parameters by runtime type; a null entry is passed over,
 * since dynamic_cast of null gives null.
 */
#include "game/combat/RepulsionParameter.h"

namespace game {

const RepulsionParameter* RepulsionParameter::FindIn(DamageParameters parameters) {
  for (const IDamageParameter* parameter : parameters) {
    if (const auto* push = dynamic_cast<const RepulsionParameter*>(parameter)) return push;
  }
  return nullptr;
}

}  // namespace game
