#pragma once

#include "engine/core/Enum.h"

namespace game {

/// The sides of a fight, as Damageable::Team. Neitral: characters outside a
/// squad, and the side of attacks that must hurt every side.
SE_ENUM(DamageableTeam, Player, Enemy, Neitral)

}  // namespace game
