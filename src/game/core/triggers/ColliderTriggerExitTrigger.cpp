/*
 * Registers the exit trigger, which leaves its collider untouched until Enable or Disable.
 */
#include "game/core/triggers/ColliderTriggerExitTrigger.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(ColliderTriggerExitTrigger, ColliderTriggerTrigger);

}  // namespace game
