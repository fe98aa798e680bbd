/*
 * Registers the enter trigger, whose contacts go through Process and its conditions.
 */
#include "game/core/triggers/ColliderTriggerEnterTrigger.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(ColliderTriggerEnterTrigger, ColliderTriggerTrigger);

}  // namespace game
