/*
 * Registers the base upgrade type as a kind of reward.
 */
#include "game/economy/Upgrade.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(Upgrade, IReward);

}  // namespace game
