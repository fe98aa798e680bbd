/*
 * Registers IPrice as the root class that concrete prices name as their base.
 */
#include "game/economy/IPrice.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_ROOT_CLASS(IPrice);

}  // namespace game
