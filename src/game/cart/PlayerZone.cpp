/*
 * Finds the squad's centre through the current player and guards the derived zones' inside test
 * with it.
 */
#include "game/cart/PlayerZone.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/flow/Player.h"

namespace game {

SE_CLASS(PlayerZone, Zone);

const engine::Transform* PlayerZone::Target() {
  const Player* player = Player::Instance();
  return player ? &player->CenterTransform() : nullptr;
}

// Target is checked first because the derived test may rely on it being there.
bool PlayerZone::IsContainTargetInZone() const { return Target() && IsTransformContainInZone(); }

}  // namespace game
