/*
 * Registers the collision base and defines the destructor its derived classes call.
 */
#include "game/core/triggers/CollisionTrigger.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(CollisionTrigger, PhysicalTrigger);

CollisionTrigger::~CollisionTrigger() = default;

}  // namespace game
