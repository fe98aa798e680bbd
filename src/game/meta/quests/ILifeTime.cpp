/*
 * Registers ILifeTime as the root that CountedLifeTime and Infinity register under.
 */
#include "game/meta/quests/ILifeTime.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_ROOT_CLASS(ILifeTime);

}  // namespace game
