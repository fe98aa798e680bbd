/*
 * Registers ISelected as a root class for selection behaviours to build on.
 */
#include "game/economy/ISelected.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_ROOT_CLASS(ISelected);

}  // namespace game
