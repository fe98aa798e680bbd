#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Enum.h"
#include "game/combat/DamageableTeam.h"

namespace engine {
class GameObject;
}

namespace game {

class Damageable;

/// Whom an enemy behaviour goes for: the player's squad root, or the nearest living
/// opponent of a side. Shared by AILookAt, AIFollowPlayer and CloseCombatEnemy.
SE_ENUM(AITargetType, Player, NearestEnemy)

/// The object of the target of `kind` for a searcher at `from`: the player's object, or the
/// nearest living opponent of `side`. Null when there is none; std::out_of_range for a kind
/// outside the enumeration.
engine::GameObject* FindAITargetObject(AITargetType kind, DamageableTeam side, glm::vec3 from);
/// As FindAITargetObject, but the target's Damageable (the one on the player's object).
Damageable* FindAITargetDamageable(AITargetType kind, DamageableTeam side, glm::vec3 from);

}  // namespace game
