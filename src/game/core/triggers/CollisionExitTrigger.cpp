/*
 * Registers the exit variant; its conditions are asked when contact ends.
 */
#include "game/core/triggers/CollisionExitTrigger.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(CollisionExitTrigger, CollisionTrigger);

}  // namespace game
