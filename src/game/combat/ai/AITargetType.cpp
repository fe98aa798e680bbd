/*
 * Turns a target kind and a searcher's position into the target of that moment, either as a game
 * object or as its Damageable. The player comes from its singleton, and side and position play no
 * part; the nearest enemy comes from a newly fetched list of the side's living opponents. Nothing
 * is kept between calls.
 */
#include "game/combat/ai/AITargetType.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "game/combat/Damageable.h"
#include "game/combat/ai/NearestDamageable.h"
#include "game/core/flow/Player.h"

namespace game {
namespace {

[[noreturn]] void ThrowBadKind() { throw std::out_of_range("target type"); }

Damageable* NearestOpponent(DamageableTeam side, glm::vec3 from) {
  const Damageable::List opponents = Damageable::GetAllAllivedEnemysOfTeam(side);
  return NearestDamageable(opponents.Items(), from);
}

}  // namespace

engine::GameObject* FindAITargetObject(AITargetType kind, DamageableTeam side, glm::vec3 from) {
  switch (kind) {
    case AITargetType::Player: {
      Player* player = Player::Instance();
      return player ? &player->gameObject() : nullptr;
    }
    case AITargetType::NearestEnemy: {
      Damageable* nearest = NearestOpponent(side, from);
      return nearest ? &nearest->gameObject() : nullptr;
    }
  }
  // Reached only for a value outside the enumeration, since each case above returns.
  ThrowBadKind();
}

Damageable* FindAITargetDamageable(AITargetType kind, DamageableTeam side, glm::vec3 from) {
  switch (kind) {
    case AITargetType::Player: {
      Player* player = Player::Instance();
      // Null also when the player's object carries no Damageable, so this can fail where
      // FindAITargetObject succeeds.
      return player ? player->gameObject().GetComponent<Damageable>() : nullptr;
    }
    case AITargetType::NearestEnemy:
      return NearestOpponent(side, from);
  }
  ThrowBadKind();
}

}  // namespace game
