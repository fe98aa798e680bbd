/*
 * Registers the stay trigger, whose conditions are asked again on every step of contact.
 */
#include "game/core/triggers/ColliderTriggerStayTrigger.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(ColliderTriggerStayTrigger, ColliderTriggerTrigger);

}  // namespace game
