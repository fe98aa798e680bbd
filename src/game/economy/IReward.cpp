/*
 * Registers IReward as the root class that concrete rewards name as their base.
 */
#include "game/economy/IReward.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_ROOT_CLASS(IReward);

}  // namespace game
