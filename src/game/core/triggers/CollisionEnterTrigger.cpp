/*
 * Registers the enter variant, which passes the collision's other collider to Process.
 */
#include "game/core/triggers/CollisionEnterTrigger.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(CollisionEnterTrigger, CollisionTrigger);

}  // namespace game
