/*
 * Registers the root type that conditions such as ColliderTagCondition derive from.
 */
#include "game/core/triggers/PhysicalCondition.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_ROOT_CLASS(PhysicalCondition);

}  // namespace game
