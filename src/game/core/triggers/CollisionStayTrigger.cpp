/*
 * Registers the stay variant, which can fire many times per collision.
 */
#include "game/core/triggers/CollisionStayTrigger.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(CollisionStayTrigger, CollisionTrigger);

}  // namespace game
