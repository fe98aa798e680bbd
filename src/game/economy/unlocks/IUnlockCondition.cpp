/*
 * Registers the root class under which concrete unlock conditions are registered.
 */
#include "game/economy/unlocks/IUnlockCondition.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_ROOT_CLASS(IUnlockCondition);

}  // namespace game
